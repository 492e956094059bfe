// Resource ids of Tarnwick's commands: the texts of its menus and items and the bitmaps and
// tooltips of its toolbar buttons. The menus' own titles are in TrapStringIds.h; "Trap
// Settings" (155) is also the settings dialog's title, IDS_TRAP_SETTINGS in TrapSettingsIds.h.
#pragma once

#include <windows.h>

// Button and menu item bitmaps.
constexpr UINT IDB_RECT_ZONE = 122;
constexpr UINT IDB_POINTER = 124;
constexpr UINT IDB_BRING_FORWARD = 126;
constexpr UINT IDB_SEND_BACKWARD = 127;
constexpr UINT IDB_TRAP_SPOTTING_ZONES = 128;
constexpr UINT IDB_INK_SETTINGS = 129;
constexpr UINT IDB_TRAP_SETTINGS = 130;
constexpr UINT IDB_VIEW_ZONES = 131;
constexpr UINT IDB_VIEW_GLOBAL_ZONES = 132;
constexpr UINT IDB_VIEW_ZONES_FILL = 133;
constexpr UINT IDB_VIEW_TRAPS = 134;
constexpr UINT IDB_VIEW_TRAP_HIGHLIGHTS = 135;
constexpr UINT IDB_VIEW_ALL = 136;
constexpr UINT IDB_VIEW_NONE = 137;

// Texts of the nested menus and of the items, which the tool and dialog buttons show as
// tooltips too.
constexpr UINT IDS_AREA_TOOLS = 140;
constexpr UINT IDS_POINTER = 141;
constexpr UINT IDS_RECT_ZONE = 142;
constexpr UINT IDS_ARRANGE = 143;
constexpr UINT IDS_BRING_FORWARD = 144;
constexpr UINT IDS_SEND_BACKWARD = 145;
constexpr UINT IDS_VIEW = 146;
constexpr UINT IDS_VIEW_ZONES = 147;
constexpr UINT IDS_VIEW_GLOBAL_ZONES = 148;
constexpr UINT IDS_VIEW_ZONES_FILL = 149;
constexpr UINT IDS_VIEW_TRAPS = 150;
constexpr UINT IDS_VIEW_TRAP_HIGHLIGHTS = 151;
constexpr UINT IDS_VIEW_ALL = 152;
constexpr UINT IDS_VIEW_NONE = 153;
constexpr UINT IDS_INK_SETTINGS = 154;
constexpr UINT IDS_TRAP_SPOTTING_ZONES = 156;
constexpr UINT IDS_TRAP_PREFERENCES = 157;
constexpr UINT IDS_ABOUT_TRAP = 158;

// Tooltips of the view buttons.
constexpr UINT IDS_TIP_VIEW_ZONES = 207;
constexpr UINT IDS_TIP_VIEW_GLOBAL_ZONES = 208;
constexpr UINT IDS_TIP_VIEW_ZONES_FILL = 209;
constexpr UINT IDS_TIP_VIEW_TRAPS = 210;
constexpr UINT IDS_TIP_VIEW_TRAP_HIGHLIGHTS = 211;
constexpr UINT IDS_TIP_VIEW_ALL = 212;
constexpr UINT IDS_TIP_VIEW_NONE = 213;
