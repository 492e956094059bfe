// Geometry kinds shared by GDI, windows and the INI helpers that store them as bytes.
#pragma once

#include "win32/WinTypes.h"

typedef struct tagPOINT {
    LONG x;
    LONG y;
} POINT, *LPPOINT;

typedef struct tagRECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
} RECT, *LPRECT;
typedef const RECT* LPCRECT;
