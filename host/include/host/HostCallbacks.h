// Procedure kinds the host calls, and conversions between them and HostCallback.
#pragma once

#include "host/HostTypes.h"

// The procedure a callback or a plain address stands for, with its real type.
template <class Proc> inline Proc HostProcAs(HostCallback callback) {
    return reinterpret_cast<Proc>(callback);
}

// A plug-in procedure as the generic HostCallback the host accepts.
template <class Proc> inline HostCallback HostProcOf(Proc proc) {
    return reinterpret_cast<HostCallback>(proc);
}

// Start-up protocol.
typedef HostBool (*HostSetupProc)(uint32_t version, HostSetupData* data);
typedef HostBool (*HostHandshakeProc)(uint32_t version, HandshakeData* data);
typedef HostBool (*HostPluginStepProc)(void); // export-tables, import-and-register, init, unload
typedef HostBool (*HostPlugInMainProc)(uint32_t hostVersion, uint32_t* answeredVersion,
                                       HostSetupProc* setup, HostWindowsData* windowsData);
typedef void (*HostRestoreProc)(HostExceptionFrame* frame);

// Events and commands.
typedef void (*HostNotificationProc)(void* firstArgument, void* clientData);
typedef void (*HostExecuteProc)(void* clientData);
typedef HostBool (*HostComputeEnabledProc)(void* clientData);
typedef HostBool (*HostComputeMarkedProc)(void* clientData);
typedef HostBool (*HostDocViewEnumProc)(HostDocView view, void* clientData);

// Page views.
typedef void (*HostPageViewDrawProc)(HostPageView view, const HostDevRect* update,
                                     void* clientData);
typedef HostBool (*HostPageViewCursorProc)(HostPageView view, int32_t x, int32_t y,
                                           void* clientData);
typedef HostBool (*HostPageViewClickProc)(HostPageView view, int32_t x, int32_t y,
                                          uint16_t modifiers, int16_t clickCount, void* clientData);
typedef HostBool (*HostPageViewKeyProc)(HostPageView view, uint16_t key, uint16_t modifiers,
                                        void* clientData);
