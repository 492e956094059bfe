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
constexpr UINT IDS_UNDO_ADD_TRAP_ZONE = 198; // the titles of the nine zone edits: 198-206
constexpr UINT IDS_PARAMSET_INITIAL = 214;   // "Initial"
constexpr UINT IDS_PARAMSET_CUSTOM = 215;    // "Custom"
constexpr UINT IDS_CHOOSE_PARAM_FOLDER = 220;
constexpr UINT IDS_OPEN_PARAMSET = 221;
constexpr UINT IDS_SAVE_PARAMSET_AS = 222;
