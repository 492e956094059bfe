// The navigation rows of Osmundel's dialog templates (in dialog units), and its framed
// pictures.
#pragma once

#include <windows.h>

#include "win32/DialogControls.h"

#include <utility>
#include <vector>

namespace preflight_templates {

using win32::BitmapResource;
using win32::DialogControl;

constexpr COLORREF White = RGB(255, 255, 255);

// A row that steps through numbered items: its label, "|<", "<<", the index edit, the counter
// "/ N", "< >", ">>" and ">|", from x on at y.
struct NavigationRowIds {
    int label, first, previous, index, counter, go, next, last;
};

inline void AddNavigationRow(std::vector<DialogControl>& controls, const NavigationRowIds& ids,
                             const char* label, short x, short y) {
    const auto at = [x](int offset) { return static_cast<short>(x + offset); };
    const short textY = static_cast<short>(y + 3);
    controls.push_back(win32::staticText(ids.label, label, x, textY, 40, 9));
    controls.push_back(win32::pushButton(ids.first, "|<", at(42), y, 15, 15));
    controls.push_back(win32::pushButton(ids.previous, "<<", at(59), y, 15, 15));
    controls.push_back(win32::editBox(ids.index, at(76), y, 33, 15));
    controls.push_back(win32::staticText(ids.counter, "/ 0", at(112), textY, 30, 9));
    controls.push_back(win32::pushButton(ids.go, "< >", at(144), y, 15, 15));
    controls.push_back(win32::pushButton(ids.next, ">>", at(161), y, 15, 15));
    controls.push_back(win32::pushButton(ids.last, ">|", at(178), y, 15, 15));
}

// A framed picture of the size: a border of the colour around a white field.
inline BitmapResource Framed(int width, int height, COLORREF colour) {
    return BitmapResource::drawn(width, height, [=](int x, int y) {
        return x < 2 || y < 2 || x >= width - 2 || y >= height - 2 ? colour : White;
    });
}

} // namespace preflight_templates
