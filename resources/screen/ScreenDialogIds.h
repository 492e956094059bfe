// Resource ids of Brevolt's preferences, HiFi colorants and about dialogs and of the bitmap the
// about box paints.
#pragma once

#include <windows.h>

// Dialog templates.
constexpr UINT IDD_KELVOST_PREFERENCE = 216;
constexpr UINT IDD_ABOUT_KELVOST = 221;
constexpr UINT IDD_HIFI_SETTING = 234;

// Bitmaps.
constexpr UINT IDB_ABOUT_KELVOST = 237;

// Preferences dialog.
constexpr int IDC_OUTLINE_COLOR = 1113;
constexpr int IDC_COLOR_MODE = 1115;
constexpr int IDC_LINE_STYLE = 1116;
constexpr int IDC_LINE_WIDTH = 1121;
constexpr int IDC_HIFI_SETTING = 1127;
constexpr int IDC_SERVER_UPDATE = 1128;

// HiFi colorants dialog.
constexpr int IDC_CUSTOM_COLOR = 1132;
constexpr int IDC_ADD_CUSTOM = 1133;
constexpr int IDC_ADD_CYAN = 1134;
constexpr int IDC_HIFI_COLORS = 1135;
constexpr int IDC_DELETE_COLOR = 1136;
constexpr int IDC_ADD_MAGENTA = 1137;
constexpr int IDC_ADD_YELLOW = 1138;
constexpr int IDC_ADD_BLACK = 1139;
