// Resource ids of the object-or-group dialog, its popup menu and the object properties viewer.
#pragma once

#include "InfoFrameIds.h"

#include <windows.h>

constexpr UINT IDD_OBJECT_GROUP = 210;
constexpr UINT IDR_OBJECT_GROUP_MENU = 206;
constexpr UINT IDD_OBJECTS_ATTRIBUTE = 212;

// Shared by both dialogs: the object list (and the information frame, InfoFrameIds.h).
constexpr int IDC_OBJECT_LIST = 1103;

// Object-or-group dialog and its menu (and the group name, InfoFrameIds.h).
constexpr int IDC_GROUP_SETTING = 1098;
constexpr int IDC_GROUP_NEW = 4;
constexpr int IDC_GROUP_DELETE = 1100;
constexpr int IDC_GROUP_CANCEL = 1102;
constexpr UINT ID_GROUP_SELECT_ALL = 40024;
constexpr UINT ID_GROUP_DESELECT = 40025;
constexpr UINT ID_GROUP_PROPERTY = 40026;

// Properties viewer: the count line, the image and shading panel, fill and stroke frames and
// their lines, the font lines and the run buttons.
constexpr int IDC_OBJECT_COUNT = 1108;
constexpr int IDC_ATTR_CLOSE = 8;
constexpr int IDC_INFO_LABEL3 = 1125;
constexpr int IDC_INFO_VALUE3 = 1121;
constexpr int IDC_INFO_LABEL4 = 1126;
constexpr int IDC_INFO_VALUE4 = 1122;
constexpr int IDC_INFO_LABEL5 = 1127;
constexpr int IDC_INFO_VALUE5 = 1128;
constexpr int IDC_INFO_LABEL6 = 1129;
constexpr int IDC_INFO_VALUE6 = 1130;
constexpr int IDC_FILL_FRAME = 1146;
constexpr int IDC_STROKE_FRAME = 1147;
constexpr int IDC_FILL_SPACE_LABEL = 1138;
constexpr int IDC_FILL_SPACE = 1139;
constexpr int IDC_FILL_COLOR_LABEL = 1140;
constexpr int IDC_FILL_COLOR = 1141;
constexpr int IDC_STROKE_SPACE_LABEL = 1142;
constexpr int IDC_STROKE_SPACE = 1143;
constexpr int IDC_STROKE_COLOR_LABEL = 1144;
constexpr int IDC_STROKE_COLOR = 1145;
constexpr int IDC_FONT_NAME_LABEL = 1150;
constexpr int IDC_FONT_NAME = 1131;
constexpr int IDC_FONT_TYPE_LABEL = 1151;
constexpr int IDC_FONT_TYPE = 1132;
constexpr int IDC_PREV_RUN = 1148;
constexpr int IDC_NEXT_RUN = 1149;
