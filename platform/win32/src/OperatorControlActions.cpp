// The operator's actions on tab controls and trackbars, and moving the cursor over a window.
#include "ControlProcs.h"
#include "ListViewData.h"
#include "RangeControls.h"
#include "TabControl.h"
#include "TargetedAction.h"

#include "win32/WinGeometry.h"
#include "win32/WinTabControl.h"
#include "win32/WinTrackbar.h"

namespace win32 {
namespace {

// target must be a window the table knows, and its class name must match exactly.
void requireClass(HWND target, const char* className, const char* kind, const std::string& what) {
    if (findWindow(target)->className != className)
        throw OperatorError("cannot " + what + ": it is not a " + kind);
}

// The cursor at a client point of the target: the window under it is asked for its cursor
// (WM_SETCURSOR, as the system does) and gets WM_MOUSEMOVE.
void hoverAt(HWND target, POINT client) {
    POINT screen = client;
    ClientToScreen(target, &screen);
    SetCursorPos(screen.x, screen.y);
    // The window really under the point may be a child or an overlapping window. That window, not
    // the target, gets the messages, with the point converted to its own client coordinates.
    HWND under = WindowFromPoint(screen);
    if (!under)
        under = target;
    POINT at = screen;
    ScreenToClient(under, &at);
    // The cursor query is sent and answered before the mouse move is posted, in the order the
    // system uses.
    SendMessageA(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    post(under, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
}

} // namespace

namespace op {

std::unique_ptr<OperatorAction> clickTab(Target tabControl, int index) {
    return std::make_unique<TargetedAction>(
        std::move(tabControl), "click tab " + std::to_string(index) + " of",
        [index](HWND target, const std::string& what) {
            requireClass(target, WC_TABCONTROLA, "tab control", what);
            RECT tab = tabcontrol::tabRect(target, index);
            // tabRect giving an empty or inverted rectangle is taken to mean that the tab does not
            // exist.
            if (tab.right <= tab.left)
                throw OperatorError("cannot " + what + ": it has no tab " + std::to_string(index));
            postMouseAt(target, {(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2},
                        WM_LBUTTONDOWN, WM_LBUTTONUP, 0);
        });
}

std::unique_ptr<OperatorAction> setTrackbar(Target trackbarTarget, int position) {
    return std::make_unique<TargetedAction>(
        std::move(trackbarTarget), "set to " + std::to_string(position) + " the trackbar",
        [position](HWND target, const std::string& what) {
            requireClass(target, TRACKBAR_CLASSA, "trackbar", what);
            int low = static_cast<int>(SendMessageA(target, TBM_GETRANGEMIN, 0, 0));
            int high = static_cast<int>(SendMessageA(target, TBM_GETRANGEMAX, 0, 0));
            // The range is inclusive. With a minimum of 0 and a maximum of 10, position 10 is
            // accepted and 11 throws.
            if (position < low || position > high)
                throw OperatorError("cannot " + what + ": its range is " + std::to_string(low) +
                                    ".." + std::to_string(high));
            RECT client;
            GetClientRect(target, &client);
            // The press lands where the thumb is now, not at the target position. The
            // operatorDragThumb message posted between down and up carries the destination.
            int along = trackbar::thumbCentre(target, trackbar::position(target));
            bool vertical = (GetWindowLongA(target, GWL_STYLE) & TBS_VERT) != 0;
            // A vertical trackbar's thumb moves along y, so x is the client centre. A horizontal
            // one moves along x, with y at the centre.
            POINT thumb =
                vertical ? POINT{client.right / 2, along} : POINT{along, client.bottom / 2};
            POINT screen = thumb;
            ClientToScreen(target, &screen);
            SetCursorPos(screen.x, screen.y);
            LPARAM where = MAKELPARAM(thumb.x, thumb.y);
            post(target, WM_LBUTTONDOWN, MK_LBUTTON, where);
            post(target, operatorDragThumb, static_cast<WPARAM>(position), 0);
            post(target, WM_LBUTTONUP, 0, where);
        });
}

std::unique_ptr<OperatorAction> hover(Target control) {
    return std::make_unique<TargetedAction>(
        std::move(control), "hover over", [](HWND target, const std::string&) {
            RECT client;
            GetClientRect(target, &client);
            hoverAt(target, {client.right / 2, client.bottom / 2});
        });
}

std::unique_ptr<OperatorAction> hoverCell(Target list, int row, int column) {
    return std::make_unique<TargetedAction>(
        std::move(list),
        "hover over cell (" + std::to_string(row) + ", " + std::to_string(column) + ") of",
        [row, column](HWND target, const std::string& what) {
            requireClass(target, WC_LISTVIEWA, "list view", what);
            // Only the item count is checked here. Unlike the cell clicks, hovering does not
            // require the row to be scrolled into view.
            if (row < 0 || row >= static_cast<int>(SendMessageA(target, LVM_GETITEMCOUNT, 0, 0)))
                throw OperatorError("cannot " + what + ": it has no such row");
            RECT cell = listview::cellRect(target, row, column);
            hoverAt(target, {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2});
        });
}

} // namespace op
} // namespace win32
