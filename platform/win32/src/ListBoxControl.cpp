// List boxes: items with data, single or multiple selection, LBN_SELCHANGE with LBS_NOTIFY.
#include "ControlProcs.h"
#include "ControlSupport.h"

#include "win32/WinDialogs.h"

#include <algorithm>
#include <vector>

namespace win32 {
namespace {

// items, itemData and selected stay the same length, index for index, because every insert and
// erase touches all three.
struct ListBoxData : ControlData {
    std::vector<std::string> items;
    std::vector<LPARAM> itemData;
    std::vector<bool> selected;
    int current = -1; // single selection: the selected item; multiple: the focus item
};

ListBoxData& data(HWND list) {
    return dataOf<ListBoxData>(list);
}

bool multiple(HWND list) {
    return hasStyle(list, LBS_MULTIPLESEL) || hasStyle(list, LBS_EXTENDEDSEL);
}

// The int cast makes a WPARAM that reads as negative, such as -1, invalid.
bool valid(const ListBoxData& list, WPARAM index) {
    return static_cast<int>(index) >= 0 && static_cast<size_t>(index) < list.items.size();
}

// The parent gets LBN_ notifications only when the list has LBS_NOTIFY.
void notify(HWND list, WORD code) {
    if (hasStyle(list, LBS_NOTIFY))
        notifyCommand(list, code);
}

} // namespace

LRESULT listBoxProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
        notify(list, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        notify(list, LBN_KILLFOCUS);
        return 0;
    case WM_LBUTTONDOWN:
        takeFocusForClick(list);
        return 0;
    case operatorChooseItem: {
        // A click on an item: single selection moves, multiple selection toggles the item.
        ListBoxData& list_ = data(list);
        // A choice counts only when the list already has focus, which WM_LBUTTONDOWN takes first.
        // Out-of-range items are ignored.
        if (GetFocus() != list || !valid(list_, wParam))
            return 0;
        auto index = static_cast<size_t>(wParam);
        if (multiple(list)) {
            list_.selected[index] = !list_.selected[index];
        } else {
            // Choosing the item that is already current in single mode changes nothing and sends
            // no LBN_SELCHANGE.
            if (list_.current == static_cast<int>(index))
                return 0;
            std::fill(list_.selected.begin(), list_.selected.end(), false);
            list_.selected[index] = true;
        }
        list_.current = static_cast<int>(index);
        InvalidateRect(list, nullptr, TRUE);
        notify(list, LBN_SELCHANGE);
        return 0;
    }
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
        ListBoxData& list_ = data(list);
        // LB_ADDSTRING and a negative index both append. An index past the end fails with LB_ERR,
        // leaving the list as it was.
        size_t at = message == LB_ADDSTRING || static_cast<int>(wParam) < 0
                        ? list_.items.size()
                        : static_cast<size_t>(wParam);
        if (at > list_.items.size())
            return LB_ERR;
        list_.items.insert(list_.items.begin() + static_cast<long>(at), textArgument(lParam));
        list_.itemData.insert(list_.itemData.begin() + static_cast<long>(at), 0);
        list_.selected.insert(list_.selected.begin() + static_cast<long>(at), false);
        // current follows its item when an insert lands at or before it. With current 2, inserting
        // at 1 makes it 3.
        if (list_.current >= static_cast<int>(at))
            ++list_.current;
        return static_cast<LRESULT>(at);
    }
    case LB_DELETESTRING: {
        ListBoxData& list_ = data(list);
        if (!valid(list_, wParam))
            return LB_ERR;
        list_.items.erase(list_.items.begin() + static_cast<long>(wParam));
        list_.itemData.erase(list_.itemData.begin() + static_cast<long>(wParam));
        list_.selected.erase(list_.selected.begin() + static_cast<long>(wParam));
        // Deleting the current item leaves no current item. The return value is the number of
        // items left.
        if (list_.current == static_cast<int>(wParam))
            list_.current = -1;
        else if (list_.current > static_cast<int>(wParam))
            --list_.current;
        return static_cast<LRESULT>(list_.items.size());
    }
    case LB_RESETCONTENT:
        // Assigning a fresh object empties all three vectors and sets current to -1. It also
        // resets the members ListBoxData inherits from ControlData.
        data(list) = ListBoxData{};
        return 0;
    case LB_GETCOUNT:
        return static_cast<LRESULT>(data(list).items.size());
    case LB_GETCURSEL:
        // In multiple mode this returns the focus item whether or not it is selected, or -1 when
        // there is none.
        if (multiple(list))
            return data(list).current;
        // In single mode the result is LB_ERR unless the current item is still selected, since
        // LB_SETSEL can unselect it without moving current.
        return data(list).current >= 0 && data(list).selected[data(list).current]
                   ? data(list).current
                   : LB_ERR;
    case LB_SETCURSEL: {
        ListBoxData& list_ = data(list);
        std::fill(list_.selected.begin(), list_.selected.end(), false);
        if (!valid(list_, wParam)) {
            list_.current = -1;
            // -1 clears the selection and returns 0. Any other invalid index also clears the
            // selection but returns LB_ERR.
            return static_cast<int>(wParam) == -1 ? 0 : LB_ERR;
        }
        list_.selected[wParam] = true;
        list_.current = static_cast<int>(wParam);
        return static_cast<LRESULT>(wParam);
    }
    case LB_SETSEL: {
        ListBoxData& list_ = data(list);
        // An index of -1 sets or clears every item. LB_SETSEL never moves current and sends no
        // notification.
        if (static_cast<int>(lParam) == -1) {
            std::fill(list_.selected.begin(), list_.selected.end(), wParam != 0);
            return 0;
        }
        if (!valid(list_, static_cast<WPARAM>(lParam)))
            return LB_ERR;
        list_.selected[static_cast<size_t>(lParam)] = wParam != 0;
        return 0;
    }
    case LB_GETSEL:
        return valid(data(list), wParam) ? static_cast<LRESULT>(data(list).selected[wParam])
                                         : LB_ERR;
    case LB_GETSELCOUNT:
        return std::count(data(list).selected.begin(), data(list).selected.end(), true);
    case LB_GETSELITEMS: {
        auto* out = reinterpret_cast<int*>(lParam);
        int written = 0;
        // Writes at most wParam indices, in ascending order, into the caller's buffer and returns
        // how many it wrote.
        for (size_t i = 0; i < data(list).selected.size() && written < static_cast<int>(wParam);
             ++i)
            if (data(list).selected[i])
                out[written++] = static_cast<int>(i);
        return written;
    }
    case LB_GETTEXT:
    case LB_GETTEXTLEN: {
        if (!valid(data(list), wParam))
            return LB_ERR;
        const std::string& item = data(list).items[wParam];
        if (message == LB_GETTEXTLEN)
            return static_cast<LRESULT>(item.size());
        // The size passed allows for the terminating null, so the caller's buffer must hold
        // LB_GETTEXTLEN + 1 bytes.
        return copyTextOut(item, item.size() + 1, lParam);
    }
    case LB_FINDSTRINGEXACT: {
        std::string text = textArgument(lParam);
        const auto& items = data(list).items;
        // The search starts after item wParam and doesn't wrap round. A negative wParam searches
        // from item 0.
        for (size_t i = static_cast<int>(wParam) < 0 ? 0 : wParam + 1; i < items.size(); ++i)
            if (items[i] == text)
                return static_cast<LRESULT>(i);
        return LB_ERR;
    }
    case LB_GETITEMDATA:
        // Every inserted item starts with data 0.
        return valid(data(list), wParam) ? data(list).itemData[wParam] : LB_ERR;
    case LB_SETITEMDATA:
        if (!valid(data(list), wParam))
            return LB_ERR;
        data(list).itemData[wParam] = lParam;
        return TRUE;
    case WM_ENABLE:
        InvalidateRect(list, nullptr, TRUE);
        return 0;
    case WM_PAINT:
        paintControl(list);
        return 0;
    default:
        return DefWindowProcA(list, message, wParam, lParam);
    }
}

} // namespace win32
