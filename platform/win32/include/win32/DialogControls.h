// Builders of dialog templates and of their controls, by kind, as a resource compiler writes them:
// every control a shown child window (WS_CHILD | WS_VISIBLE), positions and sizes in dialog
// units. The kind's own style bits are fixed here; the bits that vary between dialogs (a combo
// box's kind, a list view's selection, a button's default mark, WS_GROUP) come from the caller.
//
//     dialog.controls = {
//         win32::groupBox(IDC_FRAME, "Options", 7, 7, 150, 60),
//         win32::checkBox(IDC_SHOW, "Show", 14, 20, 100, 10),
//         win32::pushButton(IDOK, "OK", 7, 80, 50, 14, BS_DEFPUSHBUTTON),
//     };
#pragma once

#include "win32/ResourceTables.h"
#include "win32/WinListView.h"

#include <string>
#include <utility>
#include <vector>

namespace win32 {

// The style bits every control of a template carries.
constexpr DWORD kShownChild = WS_CHILD | WS_VISIBLE;
// The id of a control the dialog code never addresses (a label, a frame).
constexpr int kNoControlId = -1;

// A control of any class: a shown child with the extra style bits.
inline DialogControl childControl(int id, std::string className, DWORD style, std::string text,
                                  short x, short y, short cx, short cy,
                                  std::vector<std::string> items = {}) {
    return {id, std::move(className), kShownChild | style, 0, std::move(text), x, y, cx,
            cy, std::move(items)};
}

// A static control showing text; `style` is its alignment and any further static bits.
inline DialogControl staticText(int id, std::string text, short x, short y, short cx, short cy,
                                DWORD style = SS_LEFT) {
    return childControl(id, "Static", style, std::move(text), x, y, cx, cy);
}

// A static control showing a bitmap the dialog code sets.
inline DialogControl picture(int id, short x, short y, short cx, short cy) {
    return childControl(id, "Static", SS_BITMAP, "", x, y, cx, cy);
}

// A frame with a title around other controls; it takes no focus.
inline DialogControl groupBox(int id, std::string text, short x, short y, short cx, short cy) {
    return childControl(id, "Button", BS_GROUPBOX, std::move(text), x, y, cx, cy);
}

// A tab stop button; `kind` is BS_PUSHBUTTON, BS_DEFPUSHBUTTON, BS_OWNERDRAW, ...
inline DialogControl pushButton(int id, std::string text, short x, short y, short cx, short cy,
                                DWORD kind = BS_PUSHBUTTON) {
    return childControl(id, "Button", WS_TABSTOP | kind, std::move(text), x, y, cx, cy);
}

// A tab stop check box that checks itself when clicked.
inline DialogControl checkBox(int id, std::string text, short x, short y, short cx, short cy) {
    return childControl(id, "Button", WS_TABSTOP | BS_AUTOCHECKBOX, std::move(text), x, y, cx, cy);
}

// A radio button that checks itself; `group` is WS_GROUP | WS_TABSTOP on the first of a group.
inline DialogControl radioButton(int id, std::string text, short x, short y, short cx, short cy,
                                 DWORD group = 0) {
    return childControl(id, "Button", BS_AUTORADIOBUTTON | group, std::move(text), x, y, cx, cy);
}

// A bordered single-line tab stop edit that scrolls its text sideways; `style` adds bits.
inline DialogControl editBox(int id, short x, short y, short cx, short cy, DWORD style = 0) {
    return childControl(id, "Edit", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | style, "", x, y, cx,
                        cy);
}

// A tab stop combo box; `kind` is CBS_DROPDOWN or CBS_DROPDOWNLIST with any further bits
// (WS_VSCROLL, WS_GROUP), `items` the entries it is filled with, in order.
inline DialogControl comboBox(int id, DWORD kind, short x, short y, short cx, short cy,
                              std::vector<std::string> items = {}) {
    return childControl(id, "ComboBox", WS_TABSTOP | kind, "", x, y, cx, cy, std::move(items));
}

// A bordered tab stop list view; `kind` is its view and selection bits (LVS_REPORT, ...).
inline DialogControl listView(int id, DWORD kind, short x, short y, short cx, short cy) {
    return childControl(id, WC_LISTVIEWA, WS_TABSTOP | WS_BORDER | kind, "", x, y, cx, cy);
}

// A dialog of the style (WS_POPUP, WS_CHILD for a page, ...), caption and size in dialog units,
// at the origin, in the default font, with its controls in tab order.
inline DialogTemplate dialogOf(DWORD style, std::string caption, short cx, short cy,
                               std::vector<DialogControl> controls = {}) {
    DialogTemplate dialog;
    dialog.style = style;
    dialog.caption = std::move(caption);
    dialog.cx = cx;
    dialog.cy = cy;
    dialog.controls = std::move(controls);
    return dialog;
}

// The control as the dialog creates it without WS_VISIBLE: hidden until the code shows it.
inline DialogControl hidden(DialogControl control) {
    control.style &= ~static_cast<DWORD>(WS_VISIBLE);
    return control;
}

} // namespace win32
