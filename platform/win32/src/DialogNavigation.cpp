// The dialog manager's keyboard interface: Tab order, radio groups, Enter for the default
// button, Escape for Cancel.
#include "DialogNavigation.h"
#include "ControlSupport.h"
#include "DialogData.h"

#include "win32/WinDialogs.h"

#include <algorithm>

namespace win32 {
namespace {

// Shown and enabled by its own style, whether or not the dialog is shown yet.
bool usable(HWND control) {
    Window* window = findWindow(control);
    return window && (window->style & WS_VISIBLE) && !(window->style & WS_DISABLED);
}

// Collects tab stops depth-first in child order. Nested dialogs and WS_EX_CONTROLPARENT windows
// give their own stops in place of themselves. A hidden or disabled window is skipped together
// with everything inside it.
void collectTabStops(HWND parent, std::vector<HWND>& out) {
    Window* window = findWindow(parent);
    if (!window)
        return;
    for (HWND child : window->children) {
        Window* control = findWindow(child);
        if (!control || !usable(child))
            continue;
        if (isDialogWindow(child) || (control->exStyle & WS_EX_CONTROLPARENT)) {
            collectTabStops(child, out);
            continue;
        }
        // A combo box's children are never entered, so only the combo itself can be a stop.
        if (control->style & WS_TABSTOP)
            out.push_back(child);
        // Controls of a control (a tab control's pages) come after it.
        if (!control->children.empty() && control->className != "ComboBox")
            collectTabStops(child, out);
    }
}

void clickCommand(HWND dialog, int id, HWND control) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

// Always answers true, so Enter is consumed whether or not anything was clicked.
bool pressEnter(HWND dialog, HWND focus) {
    LRESULT code = focus ? SendMessageA(focus, WM_GETDLGCODE, 0, 0) : 0;
    if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
        // A focused push button is the one Enter clicks.
        if (Window* parent = findWindow(GetParent(focus)))
            clickCommand(parent->handle, GetDlgCtrlID(focus), focus);
        return true;
    }
    // Without a default id, Enter sends IDOK, even when no such control exists; the control handle
    // is then null.
    LRESULT defId = SendMessageA(dialog, DM_GETDEFID, 0, 0);
    if (HIWORD(defId) != DC_HASDEFID) {
        clickCommand(dialog, IDOK, GetDlgItem(dialog, IDOK));
        return true;
    }
    int id = LOWORD(defId);
    HWND button = GetDlgItem(dialog, id);
    // A disabled default button makes Enter do nothing.
    if (button && !usable(button))
        return true;
    clickCommand(dialog, id, button);
    return true;
}

void focusForTab(HWND control) {
    SetFocus(control);
    if (GetFocus() == control && (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL))
        SendMessageA(control, EM_SETSEL, 0, -1);
}

// Moves within the focused control's group among its usable members, wrapping at both ends: from
// the last of three, forward goes to the first. Fails when fewer than two remain or the focus is
// not among them.
bool moveInGroup(HWND focus, bool previous) {
    std::vector<HWND> group = groupOf(focus);
    group.erase(std::remove_if(group.begin(), group.end(), [](HWND h) { return !usable(h); }),
                group.end());
    auto it = std::find(group.begin(), group.end(), focus);
    if (group.size() < 2 || it == group.end())
        return false;
    size_t index = static_cast<size_t>(it - group.begin());
    // Adding size - 1 steps back one place without going below zero.
    HWND next = group[(index + (previous ? group.size() - 1 : 1)) % group.size()];
    SetFocus(next);
    // Arrowing onto an auto radio button checks it, as a click would.
    if (SendMessageA(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)
        SendMessageA(next, BM_CLICK, 0, 0);
    return true;
}

} // namespace

bool isDialogWindow(HWND window) {
    return dialogDataOf(window) != nullptr;
}

// Climbs through parents while the window is a child and keeps the last dialog it meets. It
// therefore answers the outermost dialog holding the window, or null.
HWND holdingDialog(HWND handle) {
    HWND found = nullptr;
    for (Window* window = findWindow(handle); window;) {
        if (isDialogWindow(window->handle))
            found = window->handle;
        if (!(window->style & WS_CHILD))
            break;
        window = findWindow(window->parent);
    }
    return found;
}

// A group starts at the nearest sibling at or before the control that has WS_GROUP, or at the
// first sibling. It runs up to the next WS_GROUP sibling. Hidden and disabled siblings are
// included.
std::vector<HWND> groupOf(HWND control) {
    Window* window = findWindow(control);
    Window* parent = window ? findWindow(window->parent) : nullptr;
    if (!parent)
        return {};
    const auto& siblings = parent->children;
    auto at = std::find(siblings.begin(), siblings.end(), control);
    if (at == siblings.end())
        return {};
    auto start = at;
    while (start != siblings.begin()) {
        Window* sibling = findWindow(*start);
        if (sibling && (sibling->style & WS_GROUP))
            break;
        --start;
    }
    std::vector<HWND> group;
    for (auto it = start; it != siblings.end(); ++it) {
        Window* sibling = findWindow(*it);
        if (it != start && sibling && (sibling->style & WS_GROUP))
            break;
        group.push_back(*it);
    }
    return group;
}

std::vector<HWND> tabOrder(HWND dialog) {
    std::vector<HWND> order;
    collectTabStops(dialog, order);
    return order;
}

} // namespace win32

using namespace win32;

// A control outside the tab order, or null, gets the first stop going forward and the last going
// back.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    std::vector<HWND> order = tabOrder(dialog);
    if (order.empty())
        return nullptr;
    auto it = std::find(order.begin(), order.end(), control);
    if (it == order.end())
        return previous ? order.back() : order.front();
    size_t index = static_cast<size_t>(it - order.begin());
    return order[(index + (previous ? order.size() - 1 : 1)) % order.size()];
}

// Unlike arrow keys in IsDialogMessageA, this also wraps over hidden and disabled members. A
// control without a parent answers itself.
HWND GetNextDlgGroupItem(HWND, HWND control, BOOL previous) {
    std::vector<HWND> group = groupOf(control);
    auto it = std::find(group.begin(), group.end(), control);
    if (it == group.end())
        return control;
    size_t index = static_cast<size_t>(it - group.begin());
    return group[(index + (previous ? group.size() - 1 : 1)) % group.size()];
}

// Handles only key-downs aimed at the dialog or its descendants. The target's WM_GETDLGCODE
// answer, given the key, decides which keys the control keeps for itself. Navigation works on the
// outermost dialog, so Tab crosses nested dialogs.
BOOL IsDialogMessageA(HWND dialog, LPMSG msg) {
    if (!msg || !IsWindow(dialog) || msg->message != WM_KEYDOWN)
        return FALSE;
    if (msg->hwnd != dialog && !isDescendant(dialog, msg->hwnd))
        return FALSE;
    HWND top = holdingDialog(dialog);
    HWND focus = GetFocus();
    LRESULT code = msg->hwnd ? SendMessageA(msg->hwnd, WM_GETDLGCODE, msg->wParam,
                                            reinterpret_cast<LPARAM>(msg))
                             : 0;
    if (code & DLGC_WANTMESSAGE)
        return FALSE;
    bool shift = GetKeyState(VK_SHIFT) < 0;
    switch (msg->wParam) {
    case VK_TAB: {
        if (code & DLGC_WANTTAB)
            return FALSE;
        // Tab answers TRUE even when there is no stop to move to.
        if (HWND next = GetNextDlgTabItem(top, focus, shift ? TRUE : FALSE))
            focusForTab(next);
        return TRUE;
    }
    case VK_RETURN:
        return pressEnter(top, focus) ? TRUE : FALSE;
    case VK_ESCAPE:
        // Escape sends IDCANCEL whether or not a Cancel control exists.
        clickCommand(top, IDCANCEL, GetDlgItem(top, IDCANCEL));
        return TRUE;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (code & DLGC_WANTARROWS)
            return FALSE;
        // Arrow keys are consumed only when the focus actually moved within its group.
        return focus && moveInGroup(focus, msg->wParam == VK_LEFT || msg->wParam == VK_UP) ? TRUE
                                                                                           : FALSE;
    default:
        return FALSE;
    }
}
