// Resource ids of the screen settings dialog; its list and curve combos are those of the screen
// rows (ScreenRowIds.h).
#pragma once

#include <windows.h>

constexpr UINT IDD_KELVOST_SETTINGS = 207;

constexpr int IDC_SETTINGS_RESET = 4;
constexpr int IDC_SETTINGS_APPLY = 3;
constexpr int IDC_PERMIT_SET_SCREEN = 1085;
constexpr int IDC_SPOT_USE_DEFAULT = 1087;
constexpr int IDC_COLOR_MODE_NAME = 1118;
