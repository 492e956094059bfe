// Resource ids of the screen rows that the manager and the settings dialog share: the list of
// one row per separation, the four curve combos and the combo laid over a cell.
#pragma once

#include <windows.h>

constexpr int IDC_SCREEN_LIST = 1086;
constexpr int IDC_CALIBRATION_CURVE = 1088;
constexpr int IDC_TONE_CURVE = 1089;
constexpr int IDC_INTENDED_PRESS_CURVE = 1090;
constexpr int IDC_ACTUAL_PRESS_CURVE = 1091;
constexpr UINT IDC_CELL_COMBO = 1500;
