// Resource ids of the trap settings dialog, its three tab pages and the strings they show.
#pragma once

#include <windows.h>

// Dialog templates.
constexpr UINT IDD_TRAP_RULES = 105;
// The three page templates, 105, 106 and 108, surround the settings dialog's own 107.
constexpr UINT IDD_TRAP_GEOMETRY = 106;
constexpr UINT IDD_TRAP_SETTINGS = 107;
constexpr UINT IDD_SMALL_OBJECTS = 108;

// Trap settings dialog.
constexpr int IDC_SETTINGS_TABS = 1013;
// The settings dialog's own controls take the consecutive ids 1023 to 1027.
constexpr int IDC_ZONE_ENABLED = 1023;
constexpr int IDC_SET_NAME = 1024;
constexpr int IDC_SET_MENU = 1025;
constexpr int IDC_GLOBAL_STATE = 1026;
constexpr int IDC_ZONE_COUNT = 1027;

// Trap rules page.
constexpr int IDC_THRESHOLDS_GROUP = 1018;
constexpr int IDC_IMAGE_TRAP_GROUP = 1019;
constexpr int IDC_STEP_LIMIT_LABEL = 1020;
// Control ids here do not follow layout order; this field's label is 1020. A new id must be
// checked against every range in these headers: preferences 1000–1008, ink 1053–1061, zones
// 1062–1071 and this file's ids.
constexpr int IDC_STEP_LIMIT = 1039;
constexpr int IDC_COM_DENSITY_LIMIT = 1028;
constexpr int IDC_BLACK_COLOR_LIMIT = 1029;
constexpr int IDC_BLACK_DENSITY_LIMIT = 1030;
constexpr int IDC_SLIDING_TRAP_LIMIT = 1031;
constexpr int IDC_COLOR_SCALING = 1032;
constexpr int IDC_PLACEMENT = 1033;
constexpr int IDC_IMAGE_QUALITY = 1035;
constexpr int IDC_IMAGE_TO_OBJECT = 1036;
constexpr int IDC_IMAGE_TO_IMAGE = 1037;
constexpr int IDC_ONE_BIT_IMAGE = 1038;
// These two ids, 1076 and 1077, come after the spotting zones range 1062–1071 rather than beside
// the other image ids.
constexpr int IDC_FINE_BITMAP = 1076;
constexpr int IDC_IMAGE_INTERNAL = 1077;

// Geometry page.
constexpr int IDC_WIDTH_GROUP = 1021;
constexpr int IDC_SHAPE_GROUP = 1022;
constexpr int IDC_NORMAL_WIDTH = 1040;
constexpr int IDC_BLACK_WIDTH = 1041;
constexpr int IDC_WIDTH_UNIT = 1042;
constexpr int IDC_END_MITER = 1043;
constexpr int IDC_END_OVERLAP = 1044;
constexpr int IDC_JOINT_BEVEL = 1045;
constexpr int IDC_JOINT_ROUND = 1046;
constexpr int IDC_JOINT_MITER = 1047;

// Small object protection page.
constexpr int IDC_SMALL_TEXT_GROUP = 1015;
constexpr int IDC_THIN_LINE_GROUP = 1016;
constexpr int IDC_ST_SIZE_LABEL = 1017;
// This id, 1014, lies below its own group ids 1015 and 1016.
constexpr int IDC_ST_SIZE_LIMIT = 1014;
constexpr int IDC_ST_WIDTH_SCALING = 1048;
constexpr int IDC_TL_SIZE_LIMIT = 1049;
constexpr int IDC_TL_WIDTH_SCALING = 1050;

// Strings.
constexpr UINT IDS_TRAP_SETTINGS = 155;
constexpr UINT IDS_TAB_TRAP_RULES = 164;
constexpr UINT IDS_TAB_GEOMETRY = 165;
constexpr UINT IDS_TAB_SMALL_OBJECTS = 166;
// Each IDS_BAD_* message shares its field name with an IDC_* edit above. The ids climb in the
// order the fields appear in this header, so the same rule applies when adding a field.
constexpr UINT IDS_BAD_STEP_LIMIT = 167;
constexpr UINT IDS_BAD_COM_DENSITY_LIMIT = 169;
constexpr UINT IDS_BAD_BLACK_COLOR_LIMIT = 170;
constexpr UINT IDS_BAD_BLACK_DENSITY_LIMIT = 171;
constexpr UINT IDS_BAD_SLIDING_TRAP_LIMIT = 172;
constexpr UINT IDS_BAD_COLOR_SCALING = 173;
constexpr UINT IDS_BAD_NORMAL_WIDTH = 175;
constexpr UINT IDS_BAD_BLACK_WIDTH = 176;
constexpr UINT IDS_BAD_ST_SIZE_LIMIT = 177;
constexpr UINT IDS_BAD_ST_WIDTH_SCALING = 178;
constexpr UINT IDS_BAD_TL_SIZE_LIMIT = 179;
constexpr UINT IDS_BAD_TL_WIDTH_SCALING = 180;
// The trap strings share one numbering across headers. Here 187 and 188 follow IDS_ENABLE and
// IDS_DISABLE (185, 186) of the spotting zones.
constexpr UINT IDS_TITLE_GLOBAL = 187;
constexpr UINT IDS_TITLE_ZONE = 188;
constexpr UINT IDS_AREA_ZONES = 189;
constexpr UINT IDS_GLOBAL_ENABLED = 190;
constexpr UINT IDS_GLOBAL_DISABLED = 191;
// The menu texts 192 to 194 end just before IDS_PRINT_ORDER (195), so any new menu text needs a
// free id elsewhere.
constexpr UINT IDS_MENU_OPEN = 192;
constexpr UINT IDS_MENU_SAVE = 193;
constexpr UINT IDS_MENU_REVERT = 194;
