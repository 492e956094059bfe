// The operator's actions on list views: clicks on cells, on empty space and on check boxes.
#include "ListViewData.h"
#include "TargetedAction.h"

#include "win32/WinKeyboard.h"

namespace win32 {
namespace {

HWND requireList(HWND target, const std::string& what) {
    // Accepts either a window with ListViewData attached or one registered under the list view
    // class name.
    if (!controlOf<ListViewData>(target) && findWindow(target)->className != WC_LISTVIEWA)
        throw OperatorError("cannot " + what + ": it is not a list view");
    return target;
}

void requireVisibleRow(HWND list, int row, const std::string& what) {
    // The visible rows form the range from top up to top + perPage. With top 5 and 10 per page,
    // rows 5 to 14 pass and row 15 throws.
    int top = static_cast<int>(SendMessageA(list, LVM_GETTOPINDEX, 0, 0));
    int perPage = static_cast<int>(SendMessageA(list, LVM_GETCOUNTPERPAGE, 0, 0));
    int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    if (row < 0 || row >= count)
        throw OperatorError("cannot " + what + ": it has no row " + std::to_string(row));
    if (row < top || row >= top + perPage)
        throw OperatorError("cannot " + what + ": row " + std::to_string(row) +
                            " is not among the visible rows");
}

// The centre of a cell, kept clear of a row's check box.
POINT cellCentre(HWND list, int row, int column, const std::string& what) {
    requireVisibleRow(list, row, what);
    RECT cell = listview::cellRect(list, row, column);
    // A column with no width has no point that can be clicked.
    if (cell.right <= cell.left)
        throw OperatorError("cannot " + what + ": column " + std::to_string(column) +
                            " has no width");
    POINT centre{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    // In column 0 with check boxes, x is pushed at least checkBoxWidth past the cell's left edge
    // so the click misses the box. A cell spanning 0 to 20 has centre 10, which moves to
    // checkBoxWidth when that is larger.
    if (column == 0 && (listData(list).exStyle & LVS_EX_CHECKBOXES))
        centre.x = std::max<LONG>(centre.x, cell.left + listview::checkBoxWidth);
    return centre;
}

WPARAM mouseKeys(unsigned modifiers) {
    // Only Ctrl and Shift are carried, and only as key flags in the mouse messages. No key
    // messages are posted for them.
    return ((modifiers & Ctrl) ? MK_CONTROL : 0u) | ((modifiers & Shift) ? MK_SHIFT : 0u);
}

std::string cellName(int row, int column) {
    return "cell (" + std::to_string(row) + ", " + std::to_string(column) + ") of";
}

// A click of the button below the last row.
std::unique_ptr<OperatorAction> listSpaceClick(Target list, const std::string& click, UINT down,
                                               UINT up) {
    return std::make_unique<TargetedAction>(
        std::move(list), click + " the empty space of", [=](HWND target, const std::string& what) {
            HWND listView = requireList(target, what);
            RECT client;
            GetClientRect(listView, &client);
            int count = static_cast<int>(SendMessageA(listView, LVM_GETITEMCOUNT, 0, 0));
            // The bounds for index count, one past the last row, give the top used as the start of
            // the empty space.
            RECT last = listview::rowBounds(listView, count);
            // Fewer than one pixel between that top and the client bottom means there is no empty
            // space to click.
            if (last.top >= client.bottom - 1)
                throw OperatorError("cannot " + what + ": its rows fill it");
            // x = 2 keeps the click just inside the left edge. y lies halfway between the empty
            // space's top and the client bottom, so top 100 and bottom 300 give y = 200.
            postMouseAt(listView, {2, (last.top + client.bottom) / 2}, down, up, 0);
        });
}

} // namespace

namespace op {

std::unique_ptr<OperatorAction> clickCell(Target list, int row, int column, unsigned modifiers) {
    return std::make_unique<TargetedAction>(
        std::move(list), "click " + cellName(row, column),
        [=](HWND target, const std::string& what) {
            HWND listView = requireList(target, what);
            postMouseAt(listView, cellCentre(listView, row, column, what), WM_LBUTTONDOWN,
                        WM_LBUTTONUP, mouseKeys(modifiers));
        });
}

std::unique_ptr<OperatorAction> doubleClickCell(Target list, int row, int column) {
    return std::make_unique<TargetedAction>(
        std::move(list), "double-click " + cellName(row, column),
        [=](HWND target, const std::string& what) {
            HWND listView = requireList(target, what);
            // The fourth message pair from postMouseAt turns the clicks into a double click. No
            // modifier flags are sent.
            postMouseAt(listView, cellCentre(listView, row, column, what), WM_LBUTTONDOWN,
                        WM_LBUTTONUP, 0, true);
        });
}

std::unique_ptr<OperatorAction> rightClickCell(Target list, int row, int column) {
    return std::make_unique<TargetedAction>(std::move(list), "right-click " + cellName(row, column),
                                            [=](HWND target, const std::string& what) {
                                                HWND listView = requireList(target, what);
                                                // Hits the same checked cell centre as a left click,
                                                // but with right-button messages.
                                                postMouseAt(listView,
                                                            cellCentre(listView, row, column, what),
                                                            WM_RBUTTONDOWN, WM_RBUTTONUP, 0);
                                            });
}

std::unique_ptr<OperatorAction> clickListSpace(Target list) {
    return listSpaceClick(std::move(list), "click", WM_LBUTTONDOWN, WM_LBUTTONUP);
}

std::unique_ptr<OperatorAction> rightClickListSpace(Target list) {
    return listSpaceClick(std::move(list), "right-click", WM_RBUTTONDOWN, WM_RBUTTONUP);
}

std::unique_ptr<OperatorAction> tick(Target list, int row, bool on) {
    return std::make_unique<TargetedAction>(
        std::move(list),
        std::string(on ? "tick" : "untick") + " row " + std::to_string(row) + " of",
        [=](HWND target, const std::string& what) {
            HWND listView = requireList(target, what);
            // Ticking needs the check-box extended style in the list's stored data.
            if (!(listData(listView).exStyle & LVS_EX_CHECKBOXES))
                throw OperatorError("cannot " + what + ": it has no check boxes");
            requireVisibleRow(listView, row, what);
            UINT image = static_cast<UINT>(SendMessageA(
                listView, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_STATEIMAGEMASK));
            // State image 2 counts as ticked here. When the row already matches on, nothing is
            // posted, so repeating a tick changes nothing.
            if ((image == INDEXTOSTATEIMAGEMASK(2u)) == on)
                return;
            RECT cell = listview::cellRect(listView, row, 0);
            // Clicks the middle of the check-box strip at the row's left edge, which cellCentre
            // deliberately avoids.
            postMouseAt(listView,
                        {cell.left + listview::checkBoxWidth / 2, (cell.top + cell.bottom) / 2},
                        WM_LBUTTONDOWN, WM_LBUTTONUP, 0);
        });
}

} // namespace op
} // namespace win32
