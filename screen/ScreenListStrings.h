// Ids of the strings the screen lists show: column headers, process colorant names and the
// messages of the cell and row checks.
#pragma once

#include <afx.h>

constexpr UINT IDS_COLUMN_COLOR = 143;
constexpr UINT IDS_COLUMN_SHAPE = 144;
constexpr UINT IDS_COLUMN_ANGLE = 145;
constexpr UINT IDS_COLUMN_FREQUENCY = 146;
constexpr UINT IDS_COLUMN_LEVEL = 147;
constexpr UINT IDS_COLUMN_DOT_SIZE = 154;
constexpr UINT IDS_COLUMN_SHADOWS = 157;
constexpr UINT IDS_COLUMN_HIGHLIGHTS = 158;

constexpr UINT IDS_CYAN = 187;
constexpr UINT IDS_MAGENTA = 188;
constexpr UINT IDS_YELLOW = 189;

// Row checks, formatted with the 1-based row.
constexpr UINT IDS_ROW_BAD_ANGLE = 193;
constexpr UINT IDS_ROW_BAD_FREQUENCY = 194;
constexpr UINT IDS_ROW_BAD_LEVEL = 195;
constexpr UINT IDS_ROW_BAD_DOT_SIZE = 196;
constexpr UINT IDS_ROW_BAD_HIGHLIGHTS = 197;
constexpr UINT IDS_ROW_BAD_SHADOWS = 198;

// Cell checks.
constexpr UINT IDS_INVALID_INPUT = 227;
constexpr UINT IDS_CELL_BAD_ANGLE = 228;
constexpr UINT IDS_CELL_BAD_FREQUENCY = 229;
constexpr UINT IDS_CELL_BAD_LEVEL = 230;
constexpr UINT IDS_CELL_BAD_DOT_SIZE = 231;
constexpr UINT IDS_CELL_BAD_HIGHLIGHTS = 232;
constexpr UINT IDS_CELL_BAD_SHADOWS = 233;
constexpr UINT IDS_CELL_EMPTY = 234;
