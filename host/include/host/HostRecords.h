// Records the plug-ins hand to the host and records the host fills.
//
// Fields follow the host's 32-bit format in order, with the size field first where the format
// has one. The size constants are the 32-bit sizes callers pass or put in the size field; on
// our 64-bit build a struct holding pointers is larger, and the host reads such a size as
// naming the record (it refuses only a size below the constant). Slots that hold procedures
// are HostCallback; the matching procedure kinds are declared next to each record.
#pragma once

#include "host/HostCallbacks.h"

#include <cstdint>

// ---- Tool ------------------------------------------------------------------------------------

constexpr uint32_t HostToolRecSize = 96;

typedef void (*HostToolActivateProc)(HostToolRec* tool, HostBool persistent);
typedef void (*HostToolDeactivateProc)(HostToolRec* tool);
typedef HostAtom (*HostToolGetTypeProc)(HostToolRec* tool);
typedef HostBool (*HostToolClickProc)(HostToolRec* tool, HostPageView view, int32_t x, int32_t y,
                                      uint16_t modifiers, int16_t clickCount);
typedef HostBool (*HostToolAdjustCursorProc)(HostToolRec* tool, HostPageView view, int32_t x,
                                             int32_t y);
typedef HostBool (*HostToolRightClickProc)(HostToolRec* tool, HostPageView view, int32_t x,
                                           int32_t y);

// Zero-filled by the plug-in, then filled with callbacks; the host skips empty slots.
struct HostToolRec {
    uint32_t size;
    HostCallback activate;       // HostToolActivateProc
    HostCallback deactivate;     // HostToolDeactivateProc
    HostCallback getType;        // HostToolGetTypeProc
    HostCallback computeEnabled; // HostComputeEnabledProc, given computeEnabledData
    void* computeEnabledData;
    HostCallback click;        // HostToolClickProc
    HostCallback adjustCursor; // HostToolAdjustCursorProc
    HostCallback rightClick;   // HostToolRightClickProc
    HostCallback reserved[15]; // 0
};

// ---- Selection server ------------------------------------------------------------------------

constexpr uint32_t HostSelectionServerRecSize = 136;

typedef HostAtom (*HostSelectionServerGetTypeProc)(void);
// Adds or removes an item of the view's document; a null item removes every item.
typedef int32_t (*HostSelectionServerItemProc)(HostDocView view, int32_t unused, void* item,
                                               uint16_t flag);

struct HostSelectionServerRec {
    uint32_t size;
    HostCallback getType;      // HostSelectionServerGetTypeProc
    HostCallback unused1;      // 0
    HostCallback addItem;      // HostSelectionServerItemProc
    HostCallback unused2;      // 0
    HostCallback removeItem;   // HostSelectionServerItemProc
    HostCallback reserved[28]; // 0
};

// ---- Undo handler ----------------------------------------------------------------------------

constexpr uint32_t HostUndoHandlerRecSize = 44;

typedef HostBool (*HostUndoActionProc)(HostUndo undo); // can undo, undo, can redo, redo
typedef void (*HostUndoTitleProc)(HostUndo undo, HostText title);
typedef void (*HostUndoReleaseProc)(HostUndo undo);

struct HostUndoHandlerRec {
    uint32_t size;
    const char* typeName;
    HostCallback canUndo;   // HostUndoActionProc
    HostCallback undo;      // HostUndoActionProc
    HostCallback canRedo;   // HostUndoActionProc
    HostCallback redo;      // HostUndoActionProc
    HostCallback undoTitle; // HostUndoTitleProc: sets the Undo caption into the given text
    HostCallback redoTitle; // HostUndoTitleProc
    HostCallback release;   // HostUndoReleaseProc
    HostCallback unused[2]; // procedures that do nothing; never called
};

// ---- Drag parameters -------------------------------------------------------------------------

constexpr uint32_t HostDragRectParamsSize = 48;

struct HostDragRectParams {
    uint32_t size;
    HostPageView view;
    int32_t x;
    int32_t y;
    HostDevRect start;
    HostDevRect* result;
    int32_t dragKind;  // 0
    HostCallback draw; // HostPageViewDrawProc, called after every registered drawing procedure
    uint32_t reserved; // 0
};

// ---- File dialogs ----------------------------------------------------------------------------

constexpr uint32_t HostFileDialogParamsSize = 56;
constexpr uint32_t HostFileDialogChooseFile = 0x1;
constexpr uint32_t HostFileDialogChooseFolder = 0x20;

// One file kind offered by a filter: an extension without its dot.
struct HostFileDesc {
    char extension[32];
    uint32_t typeWord0; // 0
    uint32_t typeWord1; // 0
};
static_assert(sizeof(HostFileDesc) == 40);

struct HostFileFilter {
    HostText description;
    HostFileDesc* descriptors;
    uint32_t descriptorCount;
};

struct HostFileDialogParams {
    uint32_t size;
    uint32_t flags; // HostFileDialogChooseFolder or HostFileDialogChooseFile
    HostText title;
    HostFileSys fileSys; // the default file system for a folder dialog, else null
    HostFileFilter** filters;
    uint16_t filterCount;
    uint16_t reserved0;
    uint32_t reserved[8]; // 0
};

// ---- Colour value ----------------------------------------------------------------------------

constexpr uint32_t HostColorValueDeviceRGB = 1;

// A colour for page-view outlines; no size field.
struct HostColorValue {
    uint32_t colorSpace; // HostColorValueDeviceRGB
    HostFixed component[4];
};

// ---- Page ink --------------------------------------------------------------------------------

constexpr uint32_t HostPageInkSize = 48;

// One colorant of a page, filled by the host for the page-ink procedure.
struct HostPageInk {
    uint32_t size;
    HostAtom colorant;
    uint16_t noCmyk; // nonzero: no CMYK equivalent is known, the four tints are 0
    uint8_t reserved8;
    uint8_t red; // display colour
    uint8_t green;
    uint8_t blue;
    uint8_t reserved12[16];
    float cyan; // CMYK equivalent, tints 0 .. 1
    float magenta;
    float yellow;
    float black;
    float density;
};
static_assert(sizeof(HostPageInk) == HostPageInkSize);

typedef HostBool (*HostPageInkEnumProc)(const HostPageInk* ink, void* clientData);

// ---- Graphic state ---------------------------------------------------------------------------

constexpr uint32_t HostGraphicStateSize = 188;
// Flags-word bit: the content selected an ExtGState.
constexpr uint32_t HostGraphicStateExtGStateSet = 0x800;

// Components 0 .. 1.0 (Lab in its own range); the count comes from the colour space.
struct HostColorValues {
    HostFixed component[8];
    HostDeviceNColor deviceN; // null unless the space is DeviceN
};

struct HostColorSpec {
    HostColorSpace space; // host-owned
    HostColorValues value;
};

struct HostGraphicState {
    HostColorSpec fill;
    HostColorSpec stroke;
    HostFixed lineWidth;
    int32_t lineCap;
    int32_t lineJoin;
    HostFixed miterLimit;
    HostFixed dashPhase;
    int32_t dashCount;
    HostFixed dash[10];
    HostFixed flatness;
    HostAtom renderingIntent;
    HostExtGState extGState; // null when no gs is in effect
    uint16_t fillOverprint;
    uint16_t strokeOverprint;
    int32_t overprintMode;
    uint32_t flags; // which fields the content set explicitly
    uint32_t reserved[5];
};

// ---- Text state ------------------------------------------------------------------------------

constexpr uint32_t HostTextStateSize = 28;

struct HostTextState {
    HostFixed charSpacing;
    HostFixed wordSpacing;
    HostFixed horizontalScaling;
    HostFixed leading;
    HostFixed rise;
    HostFixed fontSize;
    int32_t renderMode; // 0-7
};
static_assert(sizeof(HostTextState) == HostTextStateSize);

// ---- Font attributes -------------------------------------------------------------------------

constexpr uint32_t HostFontAttributesSize = 84;

struct HostFontAttributes {
    HostAtom name;
    HostAtom type;     // "Type1", "TrueType", "Type0", "Type3", ...
    HostAtom charSet;  // null atom when absent
    HostAtom encoding; // null atom when absent
    int32_t descriptorFlags;
    uint16_t embedded;
    uint16_t subset;
    uint32_t reserved[17];
};
static_assert(sizeof(HostFontAttributes) == HostFontAttributesSize);

// ---- Image attributes ------------------------------------------------------------------------

constexpr uint32_t HostImageAttributesSize = 52;
// Values of the flags word; exactly one of them, or 0.
constexpr uint32_t HostImageStencilMask = 2;
constexpr uint32_t HostImageMaskStream = 32;
constexpr uint32_t HostImageColorKeyMask = 64;

struct HostImageAttributes {
    uint32_t flags;
    int32_t width;
    int32_t height;
    int32_t bitsPerComponent;
    int32_t componentCount;
    uint32_t reserved[8];
};
static_assert(sizeof(HostImageAttributes) == HostImageAttributesSize);

// ---- Image filters ---------------------------------------------------------------------------

struct HostImageFilterItem {
    HostAtom name;
    uint16_t reserved0;      // 0
    HostCosObj decodeParams; // null object when none
    uint32_t reserved1;      // 0
    uint32_t reserved2;      // 0
};
static_assert(sizeof(HostImageFilterItem) == 20);

// A count followed by that many items, in filter order; callers allocate the bytes given by
// HostImageFilterArraySize.
struct HostImageFilterArray {
    uint32_t count;
    HostImageFilterItem items[1];
};

constexpr uint32_t HostImageFilterArraySize(uint32_t count) {
    return 4 + count * static_cast<uint32_t>(sizeof(HostImageFilterItem));
}
