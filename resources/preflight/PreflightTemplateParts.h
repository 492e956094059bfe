// The controls Osmundel's dialog templates are made of (in dialog units), and its framed
// pictures.
#pragma once

#include <windows.h>

#include "win32/ResourceTables.h"

#include <utility>
#include <vector>

namespace preflight_templates {

using win32::BitmapResource;
using win32::DialogControl;
using win32::DialogTemplate;

constexpr DWORD Child = WS_CHILD | WS_VISIBLE;
constexpr COLORREF White = RGB(255, 255, 255);

// A dialog of the style, caption and size with its controls.
inline DialogTemplate Dialog(DWORD style, const char* caption, short cx, short cy,
                             std::vector<DialogControl> controls) {
    DialogTemplate t;
    t.style = style;
    t.caption = caption;
    t.cx = cx;
    t.cy = cy;
    t.controls = std::move(controls);
    return t;
}

inline DialogControl Text(int id, const char* text, short x, short y, short cx) {
    return {id, "Static", Child | SS_LEFT, 0, text, x, y, cx, 9, {}};
}

inline DialogControl Picture(int id, short x, short y, short cx, short cy) {
    return {id, "Static", Child | SS_BITMAP, 0, "", x, y, cx, cy, {}};
}

inline DialogControl Push(int id, const char* text, short x, short y, short cx = 15,
                          short cy = 15) {
    return {id, "Button", Child | WS_TABSTOP | BS_PUSHBUTTON, 0, text, x, y, cx, cy, {}};
}

inline DialogControl Group(int id, const char* text, short x, short y, short cx, short cy) {
    return {id, "Button", Child | BS_GROUPBOX, 0, text, x, y, cx, cy, {}};
}

inline DialogControl DropDownList(int id, short x, short y, short cx) {
    return {id, "ComboBox", Child | WS_TABSTOP | CBS_DROPDOWNLIST, 0, "", x, y, cx, 60, {}};
}

inline DialogControl NumberEdit(int id, short x, short y, short cx) {
    return {id, "Edit", Child | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, "", x, y, cx, 15, {}};
}

// A row that steps through numbered items: its label, "|<", "<<", the index edit, the counter
// "/ N", "< >", ">>" and ">|", from x on at y.
struct NavigationRowIds {
    int label, first, previous, index, counter, go, next, last;
};

inline void AddNavigationRow(std::vector<DialogControl>& controls, const NavigationRowIds& ids,
                             const char* label, short x, short y) {
    const auto at = [x](int offset) { return static_cast<short>(x + offset); };
    const short textY = static_cast<short>(y + 3);
    controls.push_back(Text(ids.label, label, x, textY, 40));
    controls.push_back(Push(ids.first, "|<", at(42), y));
    controls.push_back(Push(ids.previous, "<<", at(59), y));
    controls.push_back(NumberEdit(ids.index, at(76), y, 33));
    controls.push_back(Text(ids.counter, "/ 0", at(112), textY, 30));
    controls.push_back(Push(ids.go, "< >", at(144), y));
    controls.push_back(Push(ids.next, ">>", at(161), y));
    controls.push_back(Push(ids.last, ">|", at(178), y));
}

// A framed picture of the size: a border of the colour around a white field.
inline BitmapResource Framed(int width, int height, COLORREF colour) {
    return BitmapResource::drawn(width, height, [=](int x, int y) {
        return x < 2 || y < 2 || x >= width - 2 || y >= height - 2 ? colour : White;
    });
}

} // namespace preflight_templates
