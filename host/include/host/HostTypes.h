// Kinds, handles and records shared by the host and the plug-ins.
//
// Records follow the field order of the host's 32-bit format, with the size field first where
// the format has one. We build for x86-64, so the structs are larger than the 32-bit layout;
// the host checks fields and treats a size argument as naming the record.
#pragma once

#include <windows.h>

#include <cstdint>

typedef uint16_t HostBool;
typedef uint16_t HostAtom;
typedef int32_t HostFixed; // signed 16.16, 0x10000 == 1.0

constexpr HostAtom HostNullAtom = 0;
constexpr HostFixed HostFixedOne = 0x10000;

struct HostFixedPoint {
    HostFixed h;
    HostFixed v;
};

struct HostFixedRect {
    HostFixed left;
    HostFixed top;
    HostFixed right;
    HostFixed bottom;
};

struct HostFixedMatrix {
    HostFixed a;
    HostFixed b;
    HostFixed c;
    HostFixed d;
    HostFixed h;
    HostFixed v;
};

struct HostDevRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

// A low-level PDF object, passed by value. Equal words denote the same object.
struct HostCosObj {
    uint32_t word0;
    uint32_t word1;
};

inline bool operator==(HostCosObj a, HostCosObj b) {
    return a.word0 == b.word0 && a.word1 == b.word1;
}

#define HOST_DECLARE_HANDLE(name)                                                                  \
    struct name##Opaque;                                                                           \
    typedef struct name##Opaque* name

typedef void* HostTable;

// A procedure handed to the host: a callback made by HostCoreCreateCallback, or a plain
// procedure address where one is accepted. Either is callable with the procedure's own
// arguments; HostProcAs gives it its real type.
typedef void (*HostCallback)(void);
HOST_DECLARE_HANDLE(HostDocView);
HOST_DECLARE_HANDLE(HostPageView);
HOST_DECLARE_HANDLE(HostDocument);
HOST_DECLARE_HANDLE(HostPage);
HOST_DECLARE_HANDLE(HostCosDocument);
HOST_DECLARE_HANDLE(HostContent);
HOST_DECLARE_HANDLE(HostElement);
HOST_DECLARE_HANDLE(HostExtGState);
HOST_DECLARE_HANDLE(HostColorSpace);
HOST_DECLARE_HANDLE(HostFont);
HOST_DECLARE_HANDLE(HostClip);
HOST_DECLARE_HANDLE(HostClipItem);
HOST_DECLARE_HANDLE(HostSoftMask);
HOST_DECLARE_HANDLE(HostDeviceNColor);
HOST_DECLARE_HANDLE(HostLayer);
HOST_DECLARE_HANDLE(HostLayerContext);
HOST_DECLARE_HANDLE(HostLayerMembership);
HOST_DECLARE_HANDLE(HostText);
HOST_DECLARE_HANDLE(HostMenubar);
HOST_DECLARE_HANDLE(HostMenu);
HOST_DECLARE_HANDLE(HostMenuItem);
HOST_DECLARE_HANDLE(HostToolBar);
HOST_DECLARE_HANDLE(HostToolButton);
HOST_DECLARE_HANDLE(HostUndo);
HOST_DECLARE_HANDLE(HostCursor);
HOST_DECLARE_HANDLE(HostStream);
HOST_DECLARE_HANDLE(HostFileSys);
HOST_DECLARE_HANDLE(HostPath);
HOST_DECLARE_HANDLE(HostAnnot);

// Records the plug-ins hand to the host or the host fills (HostRecords.h).
struct HostToolRec;
struct HostSelectionServerRec;
struct HostUndoHandlerRec;
struct HostDragRectParams;
struct HostFileDialogParams;
struct HostColorValue;
struct HostPageInk;
struct HostGraphicState;
struct HostTextState;
struct HostFontAttributes;
struct HostImageAttributes;
struct HostImageFilterArray;

// A 64-byte resume buffer that a guarded block owns on its stack. The host keeps only its
// address; what is inside belongs to the restore procedure.
struct HostExceptionFrame {
    alignas(16) unsigned char buffer[64];
};
static_assert(sizeof(HostExceptionFrame) == 64);

// Given to PlugInMain.
struct HostWindowsData {
    uint32_t unused;
    HINSTANCE instance; // the plug-in's module
};

// Given to the set-up procedure.
struct HostSetupData {
    uint32_t handshakeVersion;
    uint32_t extensionId;
    HostTable coreTable;
    HostCallback handshake; // written by the plug-in
};

// Given to the handshake callback.
struct HandshakeData {
    uint8_t hostReserved[6]; // never read or written by plug-ins
    HostAtom extensionName;
    HostCallback exportTables;
    HostCallback importReplaceAndRegister;
    HostCallback init;
    HostCallback unload;
};

// Given to HostAcroViewToolBarRegisterPosition; the host keeps the values unchanged.
struct HostToolbarPosition {
    uint32_t size;
    uint32_t value1;
    uint32_t value2;
    uint32_t value3;
    int32_t value4;
    int32_t value5;
    uint8_t reserved[24];
};
static_assert(sizeof(HostToolbarPosition) == 48);
