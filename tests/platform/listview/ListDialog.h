// A dialog with two report-mode list views (single selection, and multiple selection with check
// boxes) and an edit, whose procedure writes down every list notification.
#pragma once

#include "../dialogs/TestDialogs.h"

#include <string>
#include <vector>

// These ids name the dialog resource and its controls; the list ids also come back as idFrom,
// which starts every note.
constexpr int listDialog = 302;
constexpr int singleList = 1201, multiList = 1202, noteEdit = 1203;

inline void registerListDialog() {
    // Both lists share this style. Only singleList adds LVS_SINGLESEL, so multiList allows several
    // selected rows.
    const DWORD child = WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS;
    win32::DialogTemplate list;
    list.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
    list.caption = "Lists";
    list.cx = 400;
    list.cy = 220;
    list.controls = {
        {singleList, WC_LISTVIEWA, child | LVS_SINGLESEL, 0, "", 4, 4, 180, 100, {}},
        {multiList, WC_LISTVIEWA, child, 0, "", 200, 4, 180, 100, {}},
        {noteEdit, "Edit", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, "", 4, 120, 60, 12, {}},
    };
    // The template goes under the test module's handle, which is the handle that openListDialog
    // passes to CreateDialogParamA.
    win32::resourcesOf(testModule()).dialog(listDialog, list);
}

// "changed row old>new", "click row column flags" and so on, in the order they arrived.
struct ListNotes {
    // There is one log for every dialog and test, held in a function-local static; fixtures clear
    // it in SetUp so each test starts empty.
    static std::vector<std::string>& seen() {
        static std::vector<std::string> lines;
        return lines;
    }
    // States print as uppercase hex with no prefix. For example, LVIS_SELECTED | LVIS_FOCUSED
    // prints "3", and state image 1 in bits 12-15 prints "1000".
    static std::string hex(UINT value) {
        char text[16];
        std::snprintf(text, sizeof text, "%X", value);
        return text;
    }
    // The procedure answers TRUE only to WM_INITDIALOG. It answers FALSE to everything else, so it
    // records notifications without handling them.
    static INT_PTR proc(HWND, UINT message, WPARAM, LPARAM lParam) {
        if (message == WM_INITDIALOG)
            return TRUE;
        if (message != WM_NOTIFY)
            return FALSE;
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        // Each note starts with the sender's control id and a space, which notesOf in the tests
        // uses to filter and strip.
        std::string list = std::to_string(header->idFrom) + " ";
        // One lParam is read three ways, and each case reads only the view that matches its code.
        auto* change = reinterpret_cast<NMLISTVIEW*>(lParam);
        auto* activate = reinterpret_cast<NMITEMACTIVATE*>(lParam);
        switch (header->code) {
        case LVN_ITEMCHANGED:
            // A state change prints as "1201 changed 2 0>3". Any other change, such as text
            // (uChanged 1), adds " what 1 column 2".
            seen().push_back(list + "changed " + std::to_string(change->iItem) + " " +
                             hex(change->uOldState) + ">" + hex(change->uNewState) +
                             (change->uChanged == LVIF_STATE
                                  ? ""
                                  : " what " + std::to_string(change->uChanged) + " column " +
                                        std::to_string(change->iSubItem)));
            break;
        case NM_CLICK:
        case NM_DBLCLK:
        case NM_RCLICK: {
            const char* name = header->code == NM_CLICK    ? "click "
                               : header->code == NM_DBLCLK ? "dblclk "
                                                           : "rclick ";
            // The key flags are printed as a number, so a Ctrl click ends in 2 and a Shift click
            // in 4.
            seen().push_back(list + name + std::to_string(activate->iItem) + " " +
                             std::to_string(activate->iSubItem) + " " +
                             std::to_string(activate->uKeyFlags));
            break;
        }
        case NM_SETFOCUS:
            seen().push_back(list + "setfocus");
            break;
        case LVN_BEGINSCROLL:
            seen().push_back(list + "beginscroll");
            break;
        case LVN_ENDSCROLL:
            seen().push_back(list + "endscroll");
            break;
        // Other notifications are left out of the log.
        default:
            break;
        }
        return FALSE;
    }
};

// Registers the dialog and opens it modeless with the notes' procedure.
inline HWND openListDialog() {
    registerListDialog();
    return CreateDialogParamA(testModule(), MAKEINTRESOURCEA(listDialog), nullptr, ListNotes::proc,
                              0);
}

// Only LVIF_TEXT is set, so every other field stays zero. The cast is needed because pszText is
// non-const, and the text must outlive any use of the item.
inline LVITEMA itemWithText(int row, const char* text) {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.pszText = const_cast<char*>(text);
    return item;
}
