// Ids of Brevolt's strings that its dialogs, lists and messages load (the texts of its
// commands are in ScreenCommandIds.h).
#pragma once

#include <windows.h>

// Column headers of the screen lists.
constexpr UINT IDS_COLUMN_COLOR = 143;
constexpr UINT IDS_COLUMN_SHAPE = 144;
constexpr UINT IDS_COLUMN_ANGLE = 145;
constexpr UINT IDS_COLUMN_FREQUENCY = 146;
constexpr UINT IDS_COLUMN_LEVEL = 147;
constexpr UINT IDS_COLUMN_DOT_SIZE = 154;
constexpr UINT IDS_COLUMN_SHADOWS = 157;
constexpr UINT IDS_COLUMN_HIGHLIGHTS = 158;

// Objects and their element types.
constexpr UINT IDS_OBJECT = 148;
constexpr UINT IDS_TYPE = 149;
constexpr UINT IDS_IMAGE = 150;
constexpr UINT IDS_TEXT = 151;
constexpr UINT IDS_PATH = 152;
constexpr UINT IDS_SHADING = 153;

// Groups, colorants and the lists of the manager and object dialogs.
constexpr UINT IDS_COLORS_COLUMN = 159;
constexpr UINT IDS_SURE_TO_DELETE = 160;
constexpr UINT IDS_GROUP_NAME_EMPTY = 161;
constexpr UINT IDS_COLUMN_NAME = 162;
constexpr UINT IDS_GROUP_NAME_USED = 165;
constexpr UINT IDS_OBJECT_GROUP = 177;
constexpr UINT IDS_COLOR_SPACE = 178;
constexpr UINT IDS_COLOR_MODE_CHANGED = 180;
constexpr UINT IDS_STATUS = 181;
constexpr UINT IDS_SERVER_CONNECT_FAILED = 182; // "Cannot connect to Stelvar server, ..."
constexpr UINT IDS_OLD_SCREENS_GO = 183;
constexpr UINT IDS_SERVER_CONNECTED = 184; // "It has connected to the Stelvar server!"
constexpr UINT IDS_CYAN = 187;
constexpr UINT IDS_MAGENTA = 188;
constexpr UINT IDS_YELLOW = 189;
constexpr UINT IDS_BLACK = 190;
constexpr UINT IDS_NAME_EMPTY = 191;
constexpr UINT IDS_NAME_LISTED = 192;

// Row checks of the screen lists, formatted with the 1-based row.
constexpr UINT IDS_ROW_BAD_ANGLE = 193;
constexpr UINT IDS_ROW_BAD_FREQUENCY = 194;
constexpr UINT IDS_ROW_BAD_LEVEL = 195;
constexpr UINT IDS_ROW_BAD_DOT_SIZE = 196;
constexpr UINT IDS_ROW_BAD_HIGHLIGHTS = 197;
constexpr UINT IDS_ROW_BAD_SHADOWS = 198;

constexpr UINT IDS_PAINT_TYPE = 199;
constexpr UINT IDS_FILL = 200;
constexpr UINT IDS_STROKE = 201;
constexpr UINT IDS_ALREADY_SET = 204;
constexpr UINT IDS_GROUP = 223;
constexpr UINT IDS_COLUMN_PAGES = 224;
constexpr UINT IDS_ALL_OBJECTS = 225;
constexpr UINT IDS_NEW_GROUP = 226;

// Cell checks of the screen lists.
constexpr UINT IDS_INVALID_INPUT = 227;
constexpr UINT IDS_CELL_BAD_ANGLE = 228;
constexpr UINT IDS_CELL_BAD_FREQUENCY = 229;
constexpr UINT IDS_CELL_BAD_LEVEL = 230;
constexpr UINT IDS_CELL_BAD_DOT_SIZE = 231;
constexpr UINT IDS_CELL_BAD_HIGHLIGHTS = 232;
constexpr UINT IDS_CELL_BAD_SHADOWS = 233;
constexpr UINT IDS_CELL_EMPTY = 234;

constexpr UINT IDS_SURE_TO_CANCEL = 235;
constexpr UINT IDS_NOTE_CAPTION = 236; // "Note"
constexpr UINT IDS_ROUND = 237;
constexpr UINT IDS_DEFAULT = 238;

// Labels of the object properties viewer.
constexpr UINT IDS_COLOR_SPACE_LABEL = 241;
constexpr UINT IDS_FILTERS_LABEL = 242;
constexpr UINT IDS_MASK_LABEL = 243;
constexpr UINT IDS_YES = 244;
constexpr UINT IDS_NO = 245;
constexpr UINT IDS_SHADING_TYPE_LABEL = 246;
constexpr UINT IDS_FONT_NAME_LABEL = 247;
constexpr UINT IDS_FONT_TYPE_LABEL = 248;
constexpr UINT IDS_COLOR_LABEL = 249;
constexpr UINT IDS_WIDTH_LABEL = 58112;
constexpr UINT IDS_HEIGHT_LABEL = 58113;
constexpr UINT IDS_BITS_LABEL = 58114;
