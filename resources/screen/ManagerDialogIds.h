// Resource ids of the screen manager, the edit-group and new-group dialogs and the group
// settings view; the screen list and curve combos are those of the screen rows (ScreenRowIds.h).
#pragma once

#include "InfoFrameIds.h"

#include <windows.h>

constexpr UINT IDD_KELVOST_MANAGER = 208;
constexpr UINT IDD_EDIT_GROUP = 209;
constexpr UINT IDD_GROUP_SETTINGS = 213;
constexpr UINT IDD_NEW_GROUP = 214;

// The manager and the edit-group dialog (and the information frame, InfoFrameIds.h).
constexpr int IDC_ENTRY_LIST = 1092; // the manager's entries, the edit-group dialog's members
constexpr int IDC_MANAGER_EDIT = 4;
constexpr int IDC_NEW_GROUP = 4;
constexpr int IDC_DELETE_ENTRY = 1094;
constexpr int IDC_MANAGER_APPLY = 3;

// The edit-group and new-group dialogs (and the group name, InfoFrameIds.h).
constexpr int IDC_INHERITS = 1111;

// The group settings view.
constexpr int IDC_SETTINGS_GROUP_NAME = 1109;
constexpr int IDC_SHOWN_CALIBRATION = 1110;
constexpr int IDC_SHOWN_INTENDED_PRESS = 1111;
constexpr int IDC_SHOWN_TONE = 1112;
constexpr int IDC_SHOWN_ACTUAL_PRESS = 1113;
constexpr int IDC_CLOSE_VIEW = 8;
