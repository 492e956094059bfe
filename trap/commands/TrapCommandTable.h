// Tarnwick's commands, each with the callbacks of its execute, compute-enabled and
// compute-marked procedures. A menu item and a toolbar button of one command share them.
#pragma once

#include "host/Host.h"

enum class TrapCommandId {
    Pointer,
    RectangularZone,
    BringForward,
    SendBackward,
    Zones,
    GlobalTrapZones,
    ZonesFill,
    Traps,
    TrapHighlights,
    All,
    None,
    InkSettings,
    TrapSettings,
    TrapSpottingZones,
    TrapPreferences,
    About,
};
constexpr int TrapCommandCount = static_cast<int>(TrapCommandId::About) + 1;

// The client data a menu item's compute-enabled and compute-marked procedures and a button's
// compute-enabled procedure are given: the document permission the command needs.
constexpr uintptr_t PermissionMask = 8;

struct TrapCommandCallbacks {
    HostCallback execute = nullptr;
    HostCallback computeEnabled = nullptr;
    HostCallback computeMarked = nullptr; // null for commands without a marked state
};

// Makes one callback per procedure (a procedure shared by several commands gets one), once.
void CreateTrapCommandCallbacks();
void DestroyTrapCommandCallbacks();
// Null callbacks before CreateTrapCommandCallbacks and after DestroyTrapCommandCallbacks.
const TrapCommandCallbacks& TrapCommandCallbacksOf(TrapCommandId command);
