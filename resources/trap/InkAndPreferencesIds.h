// Resource ids of the ink settings and trap preferences dialogs, their bitmaps and strings.
#pragma once

#include <windows.h>

// Dialog templates.
constexpr UINT IDD_TRAP_PREFERENCES = 104;
constexpr UINT IDD_INK_SETTINGS = 109;

// Trap preferences dialog.
constexpr int IDC_DEFAULT_PARAM = 1000;
constexpr int IDC_SPOT_POLICY = 1001;
constexpr int IDC_PARAM_FOLDER = 1002;
constexpr int IDC_BROWSE_FOLDER = 1003;
constexpr int IDC_GLOBAL_ZONE_BOX = 1004;
constexpr int IDC_GLOBAL_ZONE_COLOR = 1005;
constexpr int IDC_HIGHLIGHTS_COLOR = 1006;
constexpr int IDC_ZONE_COLOR = 1007;
constexpr int IDC_ZONE_FILL = 1008;

// Ink settings dialog.
constexpr int IDC_INK_SET = 1053;
constexpr int IDC_INK_UP = 1054;
constexpr int IDC_INK_DOWN = 1055;
constexpr int IDC_INK_LIST = 1056;
constexpr int IDC_INK_DENSITY = 1057;
constexpr int IDC_INK_TYPE = 1058;
constexpr int IDC_SELECTED_INK = 1061;

// The 16 x 16 picture each ink's swatch is drawn over.
constexpr UINT IDB_INK_SWATCH = 113;

// Strings.
constexpr UINT IDS_COLUMN_COLOR = 159;
constexpr UINT IDS_COLUMN_DENSITY = 160;
constexpr UINT IDS_COLUMN_TYPE = 161;
constexpr UINT IDS_BAD_INK_DENSITY = 183;
constexpr UINT IDS_PRINT_ORDER = 195;
constexpr UINT IDS_INK_TYPE_NORMAL = 216; // then "Transparent", "Opaque", "OpaqueIgnore"
