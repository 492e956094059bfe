// Tab controls: one row of tabs at the top, each 6 px per title character + 12 px wide and 20 px
// high, the first at (2, 2). A click or Left / Right changes the selected and focus tab with
// TCN_SELCHANGING (a TRUE answer refuses) and TCN_SELCHANGE; code's TCM_SETCURSEL sends nothing.
#include "TabControl.h"
#include "ControlProcs.h"
#include "ControlSupport.h"

#include "win32/WinDialogs.h"
#include "win32/WinKeyboard.h"
#include "win32/WinTabControl.h"

#include <algorithm>

namespace win32 {
namespace {

struct Tab {
    std::string title;
    // Stays -1 until TCIF_IMAGE sets it.
    int image = -1;
    LPARAM data = 0;
};

struct TabData : ControlData {
    std::vector<Tab> tabs;
    // Indices into tabs, -1 when none. Both are set to the first tab inserted and follow their tab
    // as others are inserted or deleted.
    int selected = -1;
    int focus = -1;
};

TabData& tabData(HWND control) {
    return dataOf<TabData>(control);
}

bool validTab(HWND control, WPARAM index) {
    // WPARAM is unsigned, so an index of -1 arrives huge and is refused like any index past the
    // end.
    return index < tabData(control).tabs.size();
}

void applyItem(Tab& tab, const TCITEMA& item) {
    // Only the members named in mask change; a null text clears the title.
    if (item.mask & TCIF_TEXT)
        tab.title = item.pszText ? item.pszText : "";
    if (item.mask & TCIF_IMAGE)
        tab.image = item.iImage;
    if (item.mask & TCIF_PARAM)
        tab.data = item.lParam;
}

int hitTab(HWND control, POINT point) {
    // Tabs do not overlap, so the first hit is the only one; the answer is -1 when the point is on
    // no tab.
    for (size_t i = 0; i < tabData(control).tabs.size(); ++i) {
        RECT rect = tabcontrol::tabRect(control, static_cast<int>(i));
        if (PtInRect(&rect, point))
            return static_cast<int>(i);
    }
    return -1;
}

// The person's change of tab: both notifications around it, nothing for the current tab.
void choose(HWND control, int index) {
    if (index < 0 || index == tabData(control).selected)
        return;
    NMHDR header{};
    // The control is checked again after TCN_SELCHANGING, because the parent may have destroyed it
    // while handling the notification.
    if (notifyParent(control, TCN_SELCHANGING, &header) || !IsWindow(control))
        return;
    // A change made by the person moves focus and selection together.
    tabData(control).selected = tabData(control).focus = index;
    InvalidateRect(control, nullptr, TRUE);
    notifyParent(control, TCN_SELCHANGE, &header);
}

LRESULT insertItem(HWND control, WPARAM index, const TCITEMA* item) {
    if (!item)
        return -1;
    TabData& data = tabData(control);
    // An index past the end appends: with 2 tabs, index 9 inserts at 2 and answers 2.
    size_t at = std::min<size_t>(index, data.tabs.size());
    Tab tab;
    applyItem(tab, *item);
    data.tabs.insert(data.tabs.begin() + static_cast<long>(at), tab);
    // The first tab inserted becomes selected and focused. Otherwise indices at or after the
    // insertion move up to keep naming the same tab: with A, B, C and B selected (1), inserting at
    // 1 makes B's index 2.
    if (data.selected < 0)
        data.selected = data.focus = 0;
    else {
        if (data.selected >= static_cast<int>(at))
            ++data.selected;
        if (data.focus >= static_cast<int>(at))
            ++data.focus;
    }
    InvalidateRect(control, nullptr, TRUE);
    return static_cast<LRESULT>(at);
}

LRESULT getItem(HWND control, WPARAM index, TCITEMA* item) {
    if (!item || !validTab(control, index))
        return FALSE;
    const Tab& tab = tabData(control).tabs[index];
    if (item->mask & TCIF_TEXT)
        copyTextOut(tab.title, static_cast<WPARAM>(item->cchTextMax),
                    reinterpret_cast<LPARAM>(item->pszText));
    if (item->mask & TCIF_IMAGE)
        item->iImage = tab.image;
    if (item->mask & TCIF_PARAM)
        item->lParam = tab.data;
    return TRUE;
}

} // namespace

namespace tabcontrol {

RECT tabRect(HWND control, int index) {
    const TabData* data = controlOf<TabData>(control);
    if (!data || index < 0 || static_cast<size_t>(index) >= data->tabs.size())
        return {};
    // Tabs sit side by side from x 2: with "File" and "Edit", each 36 wide, tab 1 is {38, 2, 74,
    // 22}.
    int left = 2;
    for (int i = 0; i < index; ++i)
        left += width(data->tabs[size_t(i)].title);
    return {left, 2, left + width(data->tabs[size_t(index)].title), 22};
}

int width(const std::string& title) {
    // "File" is 6 × 4 + 12 = 36 px wide.
    return 6 * static_cast<int>(title.size()) + 12;
}

std::vector<std::string> titles(HWND control) {
    std::vector<std::string> result;
    if (const TabData* data = controlOf<TabData>(control))
        for (const Tab& tab : data->tabs)
            result.push_back(tab.title);
    return result;
}

int selectedTab(HWND control) {
    const TabData* data = controlOf<TabData>(control);
    return data ? data->selected : -1;
}

} // namespace tabcontrol

LRESULT tabControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN: {
        // When takeFocusForClick answers false, the click goes no further.
        if (!takeFocusForClick(control))
            return 0;
        // A click off every tab gives -1, which choose ignores.
        choose(control, hitTab(control, pointOf(lParam)));
        return 0;
    }
    case WM_KEYDOWN: {
        int count = static_cast<int>(tabData(control).tabs.size());
        // Arrows step from the focus tab, not the selected one; at either end nothing happens.
        int focus = tabData(control).focus;
        if (wParam == VK_LEFT && focus > 0)
            choose(control, focus - 1);
        else if (wParam == VK_RIGHT && focus + 1 < count)
            choose(control, focus + 1);
        return 0;
    }
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case TCM_GETITEMCOUNT:
        return static_cast<LRESULT>(tabData(control).tabs.size());
    case TCM_INSERTITEMA:
        return insertItem(control, wParam, reinterpret_cast<const TCITEMA*>(lParam));
    case TCM_GETITEMA:
        return getItem(control, wParam, reinterpret_cast<TCITEMA*>(lParam));
    case TCM_SETITEMA: {
        auto* item = reinterpret_cast<const TCITEMA*>(lParam);
        if (!item || !validTab(control, wParam))
            return FALSE;
        applyItem(tabData(control).tabs[wParam], *item);
        InvalidateRect(control, nullptr, TRUE);
        return TRUE;
    }
    case TCM_DELETEITEM: {
        TabData& data = tabData(control);
        if (!validTab(control, wParam))
            return FALSE;
        data.tabs.erase(data.tabs.begin() + static_cast<long>(wParam));
        auto index = static_cast<int>(wParam);
        // Deleting the selected or focus tab leaves that index at -1; with A, B, C and C selected
        // (2), deleting B makes it 1.
        for (int* slot : {&data.selected, &data.focus})
            if (*slot == index)
                *slot = -1;
            else if (*slot > index)
                --*slot;
        InvalidateRect(control, nullptr, TRUE);
        return TRUE;
    }
    case TCM_DELETEALLITEMS:
        // All tabs are removed, and selected and focus return to -1.
        tabData(control) = TabData{};
        InvalidateRect(control, nullptr, TRUE);
        return TRUE;
    case TCM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect || !validTab(control, wParam))
            return FALSE;
        *rect = tabcontrol::tabRect(control, static_cast<int>(wParam));
        return TRUE;
    }
    case TCM_GETCURSEL:
        return tabData(control).selected;
    case TCM_GETCURFOCUS:
        return tabData(control).focus;
    case TCM_SETCURSEL:
    case TCM_SETCURFOCUS: {
        TabData& data = tabData(control);
        // previous is taken before the change so TCM_SETCURSEL can answer the old selection; an
        // invalid index answers -1 and changes nothing.
        int previous = data.selected;
        if (!validTab(control, wParam))
            return -1;
        data.focus = static_cast<int>(wParam);
        // TCM_SETCURFOCUS moves only the focus and answers 0; neither message notifies the parent.
        if (message == TCM_SETCURSEL)
            data.selected = static_cast<int>(wParam);
        InvalidateRect(control, nullptr, TRUE);
        return message == TCM_SETCURSEL ? previous : 0;
    }
    case TCM_HITTEST: {
        auto* info = reinterpret_cast<TCHITTESTINFO*>(lParam);
        if (!info)
            return -1;
        int index = hitTab(control, info->pt);
        // Any hit counts as on the label; off every tab the answer is -1 with TCHT_NOWHERE.
        info->flags = index < 0 ? TCHT_NOWHERE : TCHT_ONITEMLABEL;
        return index;
    }
    case WM_ENABLE:
        // Drawn again in its new state: titles grayed, or as they were.
        InvalidateRect(control, nullptr, TRUE);
        return 0;
    case WM_PAINT:
        paintControl(control);
        return 0;
    default:
        return DefWindowProcA(control, message, wParam, lParam);
    }
}

} // namespace win32
