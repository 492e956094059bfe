// This test program's own resource tables, registered under its module handle the way a
// plug-in's resources/<plug-in>/ code does.
#pragma once

#include <windows.h>

#include "win32/Modules.h"
#include "win32/ResourceTables.h"

inline HINSTANCE testModule() {
    static const int anchor = 0;
    return win32::moduleOfAddress(&anchor);
}

constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF blue = RGB(0, 0, 255);

// A 16 x 16 white bitmap with a red 4 x 4 square at (6, 6).
inline win32::BitmapResource redSquare() {
    return win32::BitmapResource::drawn(
        16, 16, [](int x, int y) { return x >= 6 && x < 10 && y >= 6 && y < 10 ? red : white; });
}
