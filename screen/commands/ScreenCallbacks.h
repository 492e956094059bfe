// The callbacks of Brevolt's menu items and toolbar buttons: one per procedure, made at init
// and destroyed at unload.
#pragma once

#include "host/Host.h"

// Loads the two tool cursors and makes a callback of every command procedure.
void CreateScreenCommandCallbacks();
// The callback made for the procedure; null while none is made.
HostCallback ScreenCommandCallback(HostCallback proc);
template <class Proc> HostCallback ScreenCommandCallback(Proc proc) {
    return ScreenCommandCallback(HostProcOf(proc));
}
// Destroys those callbacks and the click, cursor and right-click callbacks of the two tools.
void DestroyScreenCallbacks();

// Hands a command's execute, enabled and marked callbacks (marked may be null: never marked)
// to a menu item or toolbar button through the host's setters; the state procedures get the
// client data.
template <class Target, class Setter>
void SetCommandProcs(Target target, Setter setExecute, Setter setEnabled, Setter setMarked,
                     HostCallback execute, HostCallback enabled, HostCallback marked,
                     void* stateData) {
    setExecute(target, ScreenCommandCallback(execute), nullptr);
    setEnabled(target, ScreenCommandCallback(enabled), stateData);
    if (marked != nullptr)
        setMarked(target, ScreenCommandCallback(marked), stateData);
}
