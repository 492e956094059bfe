// Ids of Tarnwick's own strings that are not tied to one dialog (the dialogs' strings are with
// their templates' ids).
#pragma once

#include <windows.h>

// The menu texts, from the module's string table only: "Stelvar Trap" (the titles of the items
// follow it, 140-158) and "Halvorn Plug-Ins", the menu the plug-ins share.
constexpr UINT IDS_TRAP_SUBMENU = 139;
constexpr UINT IDS_PLUGINS_MENU = 223;

constexpr UINT IDS_TRAP_ERROR_CAPTION = 168; // "Halvorn Trap Error"
constexpr UINT IDS_UNDO_PREFIX = 196;        // "Halvorn Undo"
constexpr UINT IDS_REDO_PREFIX = 197;        // "Halvorn Redo"
// The titles of the nine zone edits' undo entries, in the order of their operations
// (TrapZoneUndo.h).
constexpr UINT IDS_UNDO_ADD_TRAP_ZONE = 198;
constexpr UINT IDS_UNDO_ADD_GLOBAL_ZONES = 199;
constexpr UINT IDS_UNDO_RESIZE_TRAP_ZONE = 200;
constexpr UINT IDS_UNDO_DRAG_TRAP_ZONES = 201;
constexpr UINT IDS_UNDO_DELETE_TRAP_ZONES = 202;
constexpr UINT IDS_UNDO_ENABLE_TRAP_ZONES = 203;
constexpr UINT IDS_UNDO_DISABLE_TRAP_ZONES = 204;
constexpr UINT IDS_UNDO_BRING_FORWARD = 205;
constexpr UINT IDS_UNDO_SEND_BACKWARD = 206;
constexpr UINT IDS_PARAMSET_INITIAL = 214; // "Initial"
constexpr UINT IDS_PARAMSET_CUSTOM = 215;  // "Custom"
constexpr UINT IDS_CHOOSE_PARAM_FOLDER = 220;
constexpr UINT IDS_OPEN_PARAMSET = 221;
constexpr UINT IDS_SAVE_PARAMSET_AS = 222;
