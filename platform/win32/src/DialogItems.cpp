// Reading and setting dialog items by id.
#include "DialogNavigation.h"

#include "win32/WinDialogs.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace win32;

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND button = GetDlgItem(dialog, id);
    if (!button)
        return FALSE;
    SendMessageA(button, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    HWND button = GetDlgItem(dialog, id);
    return button ? static_cast<UINT>(SendMessageA(button, BM_GETCHECK, 0, 0)) : 0;
}

// Every id from first through last is visited and missing ids are skipped; the answer is always
// TRUE.
BOOL CheckRadioButton(HWND dialog, int first, int last, int check) {
    for (int id = first; id <= last; ++id)
        if (HWND button = GetDlgItem(dialog, id))
            SendMessageA(button, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
    return TRUE;
}

// The item's text is read into a 64-byte buffer before it is parsed.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    char text[64] = "";
    if (translated)
        *translated = FALSE;
    if (!GetDlgItem(dialog, id))
        return 0;
    GetDlgItemTextA(dialog, id, text, sizeof text);
    const char* start = text;
    while (*start == ' ')
        ++start;
    char* end = nullptr;
    long long value = isSigned ? std::strtoll(start, &end, 10)
                               : static_cast<long long>(std::strtoull(start, &end, 10));
    // Spaces before and after the number are allowed, and anything else fails. " 42 " gives 42
    // with translated TRUE. "42x", or "-1" when unsigned, gives 0 with translated FALSE.
    if (end == start || (!isSigned && *start == '-'))
        return 0;
    while (*end == ' ')
        ++end;
    if (*end)
        return 0;
    if (translated)
        *translated = TRUE;
    return static_cast<UINT>(value);
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    // Signed output reinterprets the bits as int, so 4294967295 prints as -1.
    std::string text = isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
    return SetDlgItemTextA(dialog, id, text.c_str());
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND control = GetDlgItem(dialog, id);
    return control ? SendMessageA(control, message, wParam, lParam) : 0;
}

// Uses the same fixed base units as template creation, whatever the dialog. For example,
// 0,0,100,50 becomes 0,0,150,81.
BOOL MapDialogRect(HWND, LPRECT rect) {
    if (!rect)
        return FALSE;
    rect->left = (rect->left * 6 + 2) / 4;
    rect->right = (rect->right * 6 + 2) / 4;
    rect->top = (rect->top * 13 + 4) / 8;
    rect->bottom = (rect->bottom * 13 + 4) / 8;
    return TRUE;
}
