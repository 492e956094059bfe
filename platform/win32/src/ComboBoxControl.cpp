// Combo boxes: drop-down lists and editable drop-downs with an edit child (id 1001).
#include "ControlProcs.h"
#include "ControlSupport.h"
#include "TextCompare.h"

#include "win32/WinDialogs.h"

#include <algorithm>
#include <vector>

namespace win32 {
namespace {

// Control id of an editable combo's edit child, passed as its HMENU at creation.
constexpr int editId = 1001;
// Height of the closed field; WM_CREATE and WM_WINDOWPOSCHANGING force the window to it and keep
// the height they were given in droppedHeight.
constexpr int fieldHeight = 21;

// items and itemData are parallel vectors: every insert, erase and clear touches both, so an index
// valid for one is valid for the other; current indexes items or is -1 for no selection.
struct ComboData : ControlData {
    std::vector<std::string> items;
    std::vector<LPARAM> itemData;
    int current = -1;
    HWND edit = nullptr;
    size_t limit = 0;
    // CB_SETITEMHEIGHT with wParam -1 sets selectionHeight and any other wParam sets this; both
    // are only stored and reported back by CB_GETITEMHEIGHT.
    int itemHeight = 16;
    int selectionHeight = 18;
    HFONT font = nullptr;
    // Set by a click (with CBN_DROPDOWN) or by CB_SHOWDROPDOWN, and cleared with CBN_CLOSEUP when
    // an item is chosen, the list is dismissed or the focus leaves.
    bool dropped = false;
    int droppedHeight = 0;
    bool focusInside = false; // the combo or its edit has the focus
    // Raised only while setEditText runs, so the WM_COMMAND handler drops the edit's EN_UPDATE and
    // EN_CHANGE that arrive during it.
    bool settingEditText = false;
};

bool isList(HWND combo) {
    return hasStyle(combo, CBS_DROPDOWNLIST);
}

ComboData& data(HWND combo) {
    return dataOf<ComboData>(combo);
}

// Code's own changes of the edit text are not typing: no CBN_EDITCHANGE, selection kept.
void setEditText(HWND combo, const std::string& text) {
    ComboData& combo_ = data(combo);
    // A drop-down list has no edit child, so there is no text to set.
    if (!combo_.edit)
        return;
    combo_.settingEditText = true;
    SetWindowTextA(combo_.edit, text.c_str());
    combo_.settingEditText = false;
}

// Stores index without checking it; callers pass a checked index or -1, and -1 empties the edit
// text.
void select(HWND combo, int index) {
    ComboData& combo_ = data(combo);
    combo_.current = index;
    setEditText(combo, index >= 0 ? combo_.items[static_cast<size_t>(index)] : std::string());
    InvalidateRect(combo, nullptr, TRUE);
}

bool validIndex(const ComboData& combo, WPARAM index) {
    // Casting to int first rejects an index of -1 (such as CB_ERR) that would otherwise wrap to a
    // huge size_t.
    return static_cast<int>(index) >= 0 && static_cast<size_t>(index) < combo.items.size();
}

void focusEntered(HWND combo) {
    // Focus passing from the combo to its edit reaches here twice, through WM_SETFOCUS and
    // EN_SETFOCUS; the flag lets the parent get CBN_SETFOCUS once.
    if (!data(combo).focusInside) {
        data(combo).focusInside = true;
        notifyCommand(combo, CBN_SETFOCUS);
    }
}

void focusLeft(HWND combo) {
    HWND focus = GetFocus();
    // Moving between the combo and its own edit is no focus change for the parent.
    if (focus == combo || (focus && focus == data(combo).edit))
        return;
    // An open list is closed with CBN_CLOSEUP before CBN_KILLFOCUS is sent.
    if (data(combo).focusInside) {
        data(combo).focusInside = false;
        if (data(combo).dropped) {
            data(combo).dropped = false;
            notifyCommand(combo, CBN_CLOSEUP);
        }
        notifyCommand(combo, CBN_KILLFOCUS);
    }
}

// Searches from the item after start and wraps around, so each item is checked once and start
// itself last; with 3 items and start 1 the order is 2, 0, 1, and a negative start begins at 0. A
// prefix search ignores case, and an empty list returns CB_ERR without reaching the modulo.
int findItem(const ComboData& combo, WPARAM start, const std::string& text, bool exact) {
    size_t count = combo.items.size();
    size_t first = static_cast<int>(start) < 0 ? 0 : static_cast<size_t>(start) + 1;
    for (size_t n = 0; n < count; ++n) {
        size_t i = (first + n) % count;
        const std::string& item = combo.items[i];
        bool found =
            exact ? item == text
                  : item.size() >= text.size() &&
                        equalIgnoringCase(std::string_view(item).substr(0, text.size()), text);
        if (found)
            return static_cast<int>(i);
    }
    return CB_ERR;
}

// With no selection the first item is taken; otherwise the step is clamped, so with 3 items and
// current 2, a step of +1 stays at 2 and returns without notifying.
void stepSelection(HWND combo, int step) {
    ComboData& combo_ = data(combo);
    int count = static_cast<int>(combo_.items.size());
    if (count == 0)
        return;
    int next = combo_.current < 0 ? 0 : std::clamp(combo_.current + step, 0, count - 1);
    if (next == combo_.current)
        return;
    select(combo, next);
    notifyCommand(combo, CBN_SELCHANGE);
}

} // namespace

LRESULT comboBoxProc(HWND combo, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        data(combo);
        // The height given at creation is the dropped list's; the window is the field only.
        if (Window* window = findWindow(combo)) {
            // A combo created 100 pixels high keeps 100 as droppedHeight and becomes fieldHeight
            // high.
            data(combo).droppedHeight = window->rect.bottom - window->rect.top;
            window->rect.bottom = window->rect.top + fieldHeight;
        }
        if (!isList(combo)) {
            RECT client;
            GetClientRect(combo, &client);
            // The edit covers the field left of the drop button, which stays free for the button.
            data(combo).edit = CreateWindowExA(
                0, "Edit", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0,
                client.right - comboDropButtonWidth, client.bottom, combo,
                reinterpret_cast<HMENU>(static_cast<LONG_PTR>(editId)), nullptr, nullptr);
        }
        return 0;
    }
    case WM_WINDOWPOSCHANGING: {
        // As at creation, a height given is the dropped list's; the field keeps its own.
        auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
        // A move without SWP_NOSIZE keeps both heights as they are.
        if (pos && !(pos->flags & SWP_NOSIZE)) {
            data(combo).droppedHeight = pos->cy;
            pos->cy = fieldHeight;
        }
        return 0;
    }
    case WM_SIZE:
        // The edit's width is the new client width less the drop button, held at 0 for a combo
        // narrower than the button.
        if (data(combo).edit)
            MoveWindow(data(combo).edit, 0, 0,
                       std::max(0, static_cast<int>(LOWORD(lParam)) - comboDropButtonWidth),
                       HIWORD(lParam), TRUE);
        return 0;
    case WM_GETDLGCODE:
        // A dialog then leaves arrow keys to the combo, which WM_KEYDOWN uses to step the
        // selection.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETTEXT:
        if (isList(combo))
            return CB_ERR;
        setEditText(combo, textArgument(lParam));
        return TRUE;
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
        ComboData& combo_ = data(combo);
        std::string text;
        // An editable combo reports whatever is typed, even text that matches no item; a drop-down
        // list reports the chosen item, or empty text with none.
        if (combo_.edit) {
            Window* edit = findWindow(combo_.edit);
            text = edit ? edit->text : std::string();
        } else if (combo_.current >= 0) {
            text = combo_.items[static_cast<size_t>(combo_.current)];
        }
        return message == WM_GETTEXTLENGTH ? static_cast<LRESULT>(text.size())
                                           : copyTextOut(text, wParam, lParam);
    }
    case WM_COMMAND: {
        // Notifications of the edit child become the combo's own.
        ComboData& combo_ = data(combo);
        // Only commands from this combo's own edit are translated; anything else is ignored.
        if (reinterpret_cast<HWND>(lParam) != combo_.edit || !combo_.edit)
            return 0;
        switch (HIWORD(wParam)) {
        case EN_SETFOCUS:
            focusEntered(combo);
            break;
        case EN_KILLFOCUS:
            focusLeft(combo);
            break;
        case EN_UPDATE:
            if (!combo_.settingEditText)
                notifyCommand(combo, CBN_EDITUPDATE);
            break;
        case EN_CHANGE:
            if (!combo_.settingEditText) {
                // Typing drops the selection, so CB_GETCURSEL returns -1 until an item is chosen
                // again.
                combo_.current = -1;
                notifyCommand(combo, CBN_EDITCHANGE);
            }
            break;
        default:
            break;
        }
        return 0;
    }
    case WM_SETFOCUS:
        // The focus is handed on to the edit, and CBN_SETFOCUS then comes through its EN_SETFOCUS.
        if (data(combo).edit) {
            SetFocus(data(combo).edit);
            return 0;
        }
        focusEntered(combo);
        return 0;
    case WM_KILLFOCUS:
        focusLeft(combo);
        return 0;
    case WM_LBUTTONDOWN:
        // A click on the combo takes the focus, then opens its list.
        SetFocus(combo);
        // A CBN_SETFOCUS handler may destroy the combo or the focus may not arrive; in either case
        // the list is not opened.
        if (!IsWindow(combo) || !data(combo).focusInside)
            return 0;
        data(combo).dropped = true;
        notifyCommand(combo, CBN_DROPDOWN);
        return 0;
    case operatorChooseItem: {
        ComboData& combo_ = data(combo);
        // An item can only be chosen while the list is open, and only by a valid index.
        if (!combo_.dropped || !validIndex(combo_, wParam))
            return 0;
        select(combo, static_cast<int>(wParam));
        // Chosen again or not, the parent hears the selection change.
        notifyCommand(combo, CBN_SELCHANGE);
        // Each notification lets the parent destroy the combo, so it is checked before the next
        // one; dropped is checked again because a handler may have closed the list already.
        if (!IsWindow(combo))
            return 0;
        notifyCommand(combo, CBN_SELENDOK);
        if (IsWindow(combo) && data(combo).dropped) {
            data(combo).dropped = false;
            notifyCommand(combo, CBN_CLOSEUP);
        }
        return 0;
    }
    case operatorDismissList:
        if (!data(combo).dropped)
            return 0;
        // A dismissal sends CBN_SELENDCANCEL then CBN_CLOSEUP, keeping the current selection.
        notifyCommand(combo, CBN_SELENDCANCEL);
        if (IsWindow(combo) && data(combo).dropped) {
            data(combo).dropped = false;
            notifyCommand(combo, CBN_CLOSEUP);
        }
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_UP || wParam == VK_LEFT)
            stepSelection(combo, -1);
        else if (wParam == VK_DOWN || wParam == VK_RIGHT)
            stepSelection(combo, 1);
        return 0;
    case CB_ADDSTRING:
    case CB_INSERTSTRING: {
        ComboData& combo_ = data(combo);
        // CB_ADDSTRING, or CB_INSERTSTRING with a negative index, appends; an index equal to the
        // count also appends, and a larger one fails.
        size_t at = message == CB_ADDSTRING || static_cast<int>(wParam) < 0
                        ? combo_.items.size()
                        : static_cast<size_t>(wParam);
        if (at > combo_.items.size())
            return CB_ERR;
        combo_.items.insert(combo_.items.begin() + static_cast<long>(at), textArgument(lParam));
        combo_.itemData.insert(combo_.itemData.begin() + static_cast<long>(at), 0);
        // A selection at or after the insertion point moves down one, so the same item stays
        // selected: with current 1, inserting at 1 makes current 2.
        if (combo_.current >= static_cast<int>(at))
            ++combo_.current;
        return static_cast<LRESULT>(at);
    }
    case CB_DELETESTRING: {
        ComboData& combo_ = data(combo);
        if (!validIndex(combo_, wParam))
            return CB_ERR;
        combo_.items.erase(combo_.items.begin() + static_cast<long>(wParam));
        combo_.itemData.erase(combo_.itemData.begin() + static_cast<long>(wParam));
        // Deleting the selected item clears the selection and the edit text; the remaining count
        // is returned.
        if (combo_.current == static_cast<int>(wParam))
            select(combo, -1);
        else if (combo_.current > static_cast<int>(wParam))
            --combo_.current;
        return static_cast<LRESULT>(combo_.items.size());
    }
    case CB_RESETCONTENT:
        data(combo).items.clear();
        data(combo).itemData.clear();
        select(combo, -1);
        return 0;
    case CB_GETCOUNT:
        return static_cast<LRESULT>(data(combo).items.size());
    case CB_GETCURSEL:
        return data(combo).current;
    case CB_SETCURSEL:
        // Any index out of range, -1 included, clears the selection and returns CB_ERR.
        if (!validIndex(data(combo), wParam)) {
            select(combo, -1);
            return CB_ERR;
        }
        select(combo, static_cast<int>(wParam));
        return static_cast<LRESULT>(wParam);
    case CB_GETLBTEXT:
    case CB_GETLBTEXTLEN: {
        ComboData& combo_ = data(combo);
        if (!validIndex(combo_, wParam))
            return CB_ERR;
        const std::string& item = combo_.items[wParam];
        if (message == CB_GETLBTEXTLEN)
            return static_cast<LRESULT>(item.size());
        // The buffer size is taken as the item's length plus its terminator, so the caller's
        // buffer must hold that much.
        return copyTextOut(item, item.size() + 1, lParam);
    }
    case CB_FINDSTRINGEXACT:
        return findItem(data(combo), wParam, textArgument(lParam), true);
    case CB_FINDSTRING:
        return findItem(data(combo), wParam, textArgument(lParam), false);
    case CB_SELECTSTRING: {
        // Uses the case-ignoring prefix search and selects without sending CBN_SELCHANGE.
        int found = findItem(data(combo), wParam, textArgument(lParam), false);
        if (found != CB_ERR)
            select(combo, found);
        return found;
    }
    case CB_GETITEMDATA:
        return validIndex(data(combo), wParam) ? data(combo).itemData[wParam] : CB_ERR;
    case CB_SETITEMDATA:
        if (!validIndex(data(combo), wParam))
            return CB_ERR;
        data(combo).itemData[wParam] = lParam;
        return TRUE;
    case CB_SETITEMHEIGHT:
        if (static_cast<int>(wParam) == -1)
            data(combo).selectionHeight = static_cast<int>(lParam);
        else
            data(combo).itemHeight = static_cast<int>(lParam);
        return 0;
    case CB_GETITEMHEIGHT:
        return static_cast<int>(wParam) == -1 ? data(combo).selectionHeight
                                              : data(combo).itemHeight;
    case CB_LIMITTEXT:
        if (!data(combo).edit)
            return CB_ERR;
        data(combo).limit = wParam;
        SendMessageA(data(combo).edit, EM_LIMITTEXT, wParam, 0);
        return TRUE;
    case CB_SETEDITSEL:
        if (!data(combo).edit)
            return CB_ERR;
        // Each half is read as signed 16 bits, so -1 in either half reaches the edit as -1.
        SendMessageA(data(combo).edit, EM_SETSEL,
                     static_cast<WPARAM>(static_cast<short>(LOWORD(lParam))),
                     static_cast<short>(HIWORD(lParam)));
        return TRUE;
    case CB_GETEDITSEL:
        if (!data(combo).edit)
            return CB_ERR;
        return SendMessageA(data(combo).edit, EM_GETSEL, wParam, lParam);
    case CB_SHOWDROPDOWN:
        // Sets the open state without any notification.
        data(combo).dropped = wParam != 0;
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return data(combo).dropped;
    case WM_SETFONT:
        // The font is kept for WM_GETFONT and passed on to the edit so both draw with it.
        data(combo).font = reinterpret_cast<HFONT>(wParam);
        if (data(combo).edit)
            SendMessageA(data(combo).edit, WM_SETFONT, wParam, lParam);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(data(combo).font);
    case WM_ENABLE:
        // An editable combo's edit is enabled and disabled with it.
        if (data(combo).edit)
            EnableWindow(data(combo).edit, static_cast<BOOL>(wParam));
        // Repainting shows the enabled or grayed look at once.
        InvalidateRect(combo, nullptr, TRUE);
        return 0;
    case WM_PAINT:
        paintControl(combo);
        return 0;
    default:
        return DefWindowProcA(combo, message, wParam, lParam);
    }
}

} // namespace win32
