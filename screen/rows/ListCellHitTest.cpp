/*
 * Finds the report-view cell under a click by testing each visible row's bounds, then walking the
 * column widths left to right from the row's left edge.
 */
#include "ListCellHitTest.h"

#include <algorithm>

bool HitTestListCell(CListCtrl* list, const NMITEMACTIVATE* click, int& row, int& column) {
    if (list == nullptr || click == nullptr)
        return false;
    const POINT point = click->ptAction;
    row = list->HitTest(point);
    column = 0;
    if ((list->GetStyle() & LVS_TYPEMASK) != LVS_REPORT)
        return true;
    const int columns = list->GetHeaderCtrl()->GetItemCount();
    const int top = list->GetTopIndex();
    const int last = std::min(top + list->GetCountPerPage(), list->GetItemCount());
    // last can be one past the final item; GetItemRect fails there and that row is skipped. On
    // false, row keeps the HitTest answer.
    for (int r = top; r <= last; ++r) {
        RECT bounds{};
        if (!list->GetItemRect(r, &bounds, LVIR_BOUNDS) || !PtInRect(&bounds, point))
            continue;
        int left = bounds.left;
        for (int i = 0; i < columns; ++i) {
            const int width = list->GetColumnWidth(i);
            if (point.x >= left && point.x <= left + width) {
                row = r;
                column = i;
                return true;
            }
            left += width;
        }
    }
    return false;
}
