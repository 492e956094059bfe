// What a person does to a list view: clicks (with Ctrl and Shift), check-box clicks, right and
// double clicks, and the arrow, Home, End and Space keys.
#include "ListViewData.h"

#include "win32/WinDialogs.h"
#include "win32/WinKeyboard.h"

namespace win32::listview {
namespace {

// Both flags are set at once on the row a Shift click lands on, making it the selected focus row.
constexpr UINT selectedAndFocused = LVIS_SELECTED | LVIS_FOCUSED;

// Indexes without a bounds check, so callers pass only rows below rowCount.
UINT stateOf(HWND list, int row) {
    return listData(list).rows[size_t(row)].state;
}

// Gives 0 once a notification handler has destroyed the list, so each loop here stops instead of
// reading a dead window's data; it is re-read on every pass because handlers can also add or
// remove rows.
int rowCount(HWND list) {
    return IsWindow(list) ? static_cast<int>(listData(list).rows.size()) : 0;
}

void toggleCheck(HWND list, int row) {
    UINT state = stateOf(list, row);
    // State image 2 counts as checked and becomes 1; any other index becomes 2, so a row with no
    // state image (0) turns checked.
    UINT image = (state & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2u) ? 1u : 2u;
    changeState(list, row, (state & ~LVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(image));
}

// Ctrl: the row's selection toggles and the focus moves to it; other rows keep theirs.
void controlClick(HWND list, int row) {
    // The old focus row loses its focus, with its notifications, before the clicked row gains it.
    for (int i = 0; i < rowCount(list); ++i)
        if (i != row && (stateOf(list, i) & LVIS_FOCUSED))
            changeState(list, i, stateOf(list, i) & ~LVIS_FOCUSED);
    // Checked again because the handlers called above may have shortened the list.
    if (row < rowCount(list))
        changeState(list, row, (stateOf(list, row) ^ LVIS_SELECTED) | LVIS_FOCUSED);
}

// Shift: the rows from the anchor to the row are the selection.
void shiftClick(HWND list, int row) {
    // Without an anchor (-1) the clicked row is its own anchor, so only it ends selected; with
    // anchor 2 and a click on 5, rows 2 to 5 are selected and every other row is deselected.
    int anchor = listData(list).anchor >= 0 ? listData(list).anchor : row;
    int first = std::min(anchor, row), last = std::max(anchor, row);
    for (int i = 0; i < rowCount(list); ++i) {
        // The clicked row is left for last, so its change is the final notification.
        if (i == row)
            continue;
        UINT state = stateOf(list, i) & ~LVIS_FOCUSED;
        state = i >= first && i <= last ? state | LVIS_SELECTED : state & ~LVIS_SELECTED;
        changeState(list, i, state);
    }
    if (row < rowCount(list))
        changeState(list, row, stateOf(list, row) | selectedAndFocused);
}

void deselectAll(HWND list) {
    for (int i = 0; i < rowCount(list); ++i)
        if (stateOf(list, i) & LVIS_SELECTED)
            changeState(list, i, stateOf(list, i) & ~LVIS_SELECTED);
}

void moveFocusTo(HWND list, int row) {
    for (int i = 0; i < rowCount(list); ++i)
        if (i != row && (stateOf(list, i) & LVIS_FOCUSED))
            changeState(list, i, stateOf(list, i) & ~LVIS_FOCUSED);
    if (row < rowCount(list))
        changeState(list, row, stateOf(list, row) | LVIS_FOCUSED);
}

UINT keyFlags(WPARAM mouseKeys) {
    return ((mouseKeys & MK_CONTROL) ? LVKF_CONTROL : 0u) |
           ((mouseKeys & MK_SHIFT) ? LVKF_SHIFT : 0u);
}

void buttonDown(HWND list, WPARAM keys, LPARAM lParam, bool right) {
    if (!takeFocusForClick(list))
        return;
    POINT point = pointOf(lParam);
    LVHITTESTINFO hit = hitTest(list, point);
    int row = hit.iItem;
    // With LVS_SINGLESEL, Shift and Ctrl clicks fall through to the plain click.
    bool multiple = !singleSelection(list);
    // Clicking below the rows deselects everything but keeps the focus row and the anchor.
    if (row < 0) {
        deselectAll(list);
    } else if (right) {
        // A right click on a selected row keeps the multiple selection and only moves the focus.
        if (stateOf(list, row) & LVIS_SELECTED)
            moveFocusTo(list, row);
        else
            selectOnly(list, row);
    } else if (hit.flags == LVHT_ONITEMSTATEICON) {
        toggleCheck(list, row);
    } else if (multiple && (keys & MK_SHIFT)) {
        // The anchor is kept, so successive Shift clicks all extend from the same row.
        shiftClick(list, row);
    } else if (multiple && (keys & MK_CONTROL)) {
        controlClick(list, row);
        listData(list).anchor = row;
    } else {
        selectOnly(list, row);
        listData(list).anchor = row;
    }
    // A handler of the state changes above may have destroyed the list.
    if (!IsWindow(list))
        return;
    // Column 0 is stored for a miss; the NM_CLICK or NM_RCLICK waits in this record until the
    // button comes up.
    listData(list).click = {true, row, row < 0 ? 0 : hit.iSubItem, point, keyFlags(keys)};
}

void sendActivate(HWND list, UINT code, const PendingClick& click) {
    NMITEMACTIVATE activate{};
    activate.iItem = click.row;
    activate.iSubItem = click.column;
    activate.ptAction = click.point;
    activate.uKeyFlags = click.keyFlags;
    // A row that is gone, or -1, is reported with lParam 0.
    if (click.row >= 0 && click.row < rowCount(list))
        activate.lParam = listData(list).rows[size_t(click.row)].data;
    notifyParent(list, code, &activate.hdr);
}

void buttonUp(HWND list, UINT code) {
    // Copied and cleared before notifying, so a handler that re-enters sees no pending click and
    // the notification goes out once.
    PendingClick click = listData(list).click;
    listData(list).click.waiting = false;
    if (click.waiting)
        sendActivate(list, code, click);
}

void keyDown(HWND list, WPARAM key) {
    int count = rowCount(list);
    // The last focused row found counts as the focus.
    int focus = -1;
    for (int i = 0; i < count; ++i)
        if (stateOf(list, i) & LVIS_FOCUSED)
            focus = i;
    int target = -1;
    switch (key) {
    case VK_UP:
        // Up from row 0 stays on 0; with no focus row, Up and Down both go to row 0.
        target = focus < 0 ? 0 : std::max(focus - 1, 0);
        break;
    case VK_DOWN:
        target = focus < 0 ? 0 : std::min(focus + 1, count - 1);
        break;
    case VK_HOME:
        target = 0;
        break;
    case VK_END:
        target = count - 1;
        break;
    case VK_SPACE:
        if (focus >= 0 && (listData(list).exStyle & LVS_EX_CHECKBOXES))
            toggleCheck(list, focus);
        return;
    default:
        return;
    }
    // Also ends an empty list's keys: End gives -1 and Down gives 0, both out of range.
    if (target < 0 || target >= count)
        return;
    selectOnly(list, target);
    // The anchor follows the keyboard, so a later Shift click extends from here.
    if (IsWindow(list))
        listData(list).anchor = target;
    SendMessageA(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(target), FALSE);
}

} // namespace

bool handleInput(HWND list, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        buttonDown(list, wParam, lParam, message == WM_RBUTTONDOWN);
        return true;
    case WM_LBUTTONUP:
        buttonUp(list, NM_CLICK);
        return true;
    case WM_RBUTTONUP:
        buttonUp(list, NM_RCLICK);
        return true;
    case WM_LBUTTONDBLCLK: {
        // The first click did the selecting; the second one reports itself.
        LVHITTESTINFO hit = hitTest(list, pointOf(lParam));
        // The second press arrives as WM_LBUTTONDBLCLK, not WM_LBUTTONDOWN, so no pending click
        // exists; NM_DBLCLK is built from a fresh hit test and sent at once.
        PendingClick click{true, hit.iItem, hit.iItem < 0 ? 0 : hit.iSubItem, pointOf(lParam),
                           keyFlags(wParam)};
        sendActivate(list, NM_DBLCLK, click);
        return true;
    }
    case WM_KEYDOWN:
        keyDown(list, wParam);
        return true;
    case WM_GETDLGCODE:
        // Asks the dialog manager to pass arrow keys and characters on, so they reach keyDown.
        result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        return true;
    default:
        return false;
    }
}

} // namespace win32::listview
