// Controls of Brevolt's dialog templates, by kind, in dialog units.
#pragma once

#include <win32/ResourceTables.h>

namespace screen_templates {

// Style shared by every control here: a child of the dialog, shown as soon as it is created.
constexpr DWORD kChildShown = WS_CHILD | WS_VISIBLE;
// Id for controls made without a distinct id of their own.
constexpr int kNoId = -1;

// Labels have a fixed height of 8, no extended style and an empty final field.
inline win32::DialogControl StaticText(int id, const char* text, short x, short y, short cx) {
    return {id, "Static", kChildShown | SS_LEFT, 0, text, x, y, cx, 8, {}};
}

inline win32::DialogControl GroupBox(int id, const char* text, short x, short y, short cx,
                                     short cy) {
    return {id, "Button", kChildShown | BS_GROUPBOX, 0, text, x, y, cx, cy, {}};
}

// Every push button made here is 50 by 14.
inline win32::DialogControl PushButton(int id, const char* text, short x, short y) {
    return {id, "Button", kChildShown | WS_TABSTOP | BS_PUSHBUTTON, 0, text, x, y, 50, 14, {}};
}

// BS_AUTOCHECKBOX lets the control toggle its own check state on each click; the box is fixed at
// 100 by 10.
inline win32::DialogControl CheckBox(int id, const char* text, short x, short y) {
    return {id, "Button", kChildShown | WS_TABSTOP | BS_AUTOCHECKBOX, 0, text, x, y, 100, 10, {}};
}

inline win32::DialogControl EditField(int id, short x, short y, short cx) {
    return {id, "Edit", kChildShown | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, "", x, y, cx,
            12, {}};
}

// CBS_DROPDOWN accepts typed text as well as listed items. The height of 80 includes the
// dropped-down list.
inline win32::DialogControl EditableCombo(int id, short x, short y) {
    return {id, "ComboBox", kChildShown | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN, 0, "", x, y, 110,
            80, {}};
}

// The selection flags, such as LVS_SINGLESEL, are ORed onto the fixed report-view style.
inline win32::DialogControl ReportList(int id, DWORD selection, short x, short y, short cx,
                                       short cy) {
    return {id,
            WC_LISTVIEWA,
            static_cast<DWORD>(kChildShown | WS_TABSTOP | WS_BORDER | LVS_REPORT |
                               LVS_SHOWSELALWAYS | selection),
            0,
            "",
            x,
            y,
            cx,
            cy,
            {}};
}

} // namespace screen_templates
