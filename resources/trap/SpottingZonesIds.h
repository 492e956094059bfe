// Resource ids of the spotting zones dialog, the about box and the pictures they show.
#pragma once

#include <windows.h>

// Dialog templates.
constexpr UINT IDD_TRAP_ABOUT = 110;
constexpr UINT IDD_SPOTTING_ZONES = 111;

// Bitmaps.
constexpr UINT IDB_TRAP_ABOUT = 112;
constexpr UINT IDB_ZONE_ENABLED = 120;
constexpr UINT IDB_ZONE_DISABLED = 121;

// Spotting zones dialog.
constexpr int IDC_PAGE_LIST = 1062;
constexpr int IDC_ZONE_LIST = 1063;
constexpr int IDC_DELETE_ZONES = 1064;
constexpr int IDC_ENABLE_ZONES = 1065;
constexpr int IDC_ADD_GLOBAL = 1066;
constexpr int IDC_GO_TO_ZONE = 1067;
constexpr int IDC_ZONE_FORWARD = 1068;
constexpr int IDC_ZONE_BACKWARD = 1069;
constexpr int IDC_ZONE_SET_NAME = 1070;
constexpr int IDC_ZONE_SET_LABEL = 1071;

// Strings.
constexpr UINT IDS_COLUMN_PAGE = 162;
constexpr UINT IDS_COLUMN_ZONE = 163;
constexpr UINT IDS_PARAM_SET_LABEL = 184;
constexpr UINT IDS_ENABLE = 185;
constexpr UINT IDS_DISABLE = 186;
