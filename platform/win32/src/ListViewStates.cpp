// List-view geometry and state changes with their notifications.
#include "ListViewData.h"

#include <algorithm>

namespace win32::listview {

int headerHeight(HWND list) {
    // A fixed 20-pixel header unless LVS_NOCOLUMNHEADER hides it.
    return hasStyle(list, LVS_NOCOLUMNHEADER) ? 0 : 20;
}

int rowHeight(HWND list) {
    return rowHeightFor(listData(list).smallImages);
}

RECT rowBounds(HWND list, int row) {
    const ListViewData& data = listData(list);
    int width = 0;
    for (const ListColumn& column : data.columns)
        width += column.width;
    // With header 20, row height 16 and topIndex 2, row 5's top is 20 + 3 * 16 = 68; rows above
    // topIndex get tops above the header.
    int top = headerHeight(list) + (row - data.topIndex) * rowHeight(list);
    // The row is as wide as all columns together and moves left by scrollX.
    return {-data.scrollX, top, -data.scrollX + width, top + rowHeight(list)};
}

RECT cellRect(HWND list, int row, int column) {
    RECT bounds = rowBounds(list, row);
    const ListViewData& data = listData(list);
    int left = bounds.left;
    for (int i = 0; i < column && i < static_cast<int>(data.columns.size()); ++i)
        left += data.columns[size_t(i)].width;
    int width =
        column < static_cast<int>(data.columns.size()) ? data.columns[size_t(column)].width : 0;
    return {left, bounds.top, left + width, bounds.bottom};
}

LVHITTESTINFO hitTest(HWND list, POINT point) {
    LVHITTESTINFO info{point, LVHT_NOWHERE, -1, 0};
    const ListViewData& data = listData(list);
    if (point.y < headerHeight(list))
        return info;
    // With y = 70, header 20, row height 16 and topIndex 2, the row is 2 + 50 / 16 = 5.
    int row = data.topIndex + (point.y - headerHeight(list)) / rowHeight(list);
    if (row < 0 || row >= static_cast<int>(data.rows.size()))
        return info;
    for (int column = 0; column < static_cast<int>(data.columns.size()); ++column) {
        RECT cell = cellRect(list, row, column);
        // A point to the right of the last column falls out of the loop and returns row -1.
        if (point.x < cell.left || point.x >= cell.right)
            continue;
        info.iItem = row;
        info.iSubItem = column;
        // cell.left already includes -scrollX, so the check-box strip scrolls with column 0.
        bool onCheckBox = (data.exStyle & LVS_EX_CHECKBOXES) && column == 0 &&
                          point.x < cell.left + checkBoxWidth;
        info.flags = onCheckBox ? LVHT_ONITEMSTATEICON : LVHT_ONITEMLABEL;
        return info;
    }
    return info;
}

bool singleSelection(HWND list) {
    return hasStyle(list, LVS_SINGLESEL);
}

bool changeState(HWND list, int row, UINT state) {
    if (!IsWindow(list))
        return false;
    ListViewData& data = listData(list);
    if (row < 0 || row >= static_cast<int>(data.rows.size()))
        return false;
    UINT old = data.rows[size_t(row)].state;
    // An unchanged state counts as success without sending either notification.
    if (old == state)
        return true;
    NMLISTVIEW change{};
    change.iItem = row;
    change.uNewState = state;
    change.uOldState = old;
    change.uChanged = LVIF_STATE;
    change.lParam = data.rows[size_t(row)].data;
    if (notifyParent(list, LVN_ITEMCHANGING, &change.hdr))
        return false;
    // The handler may have changed the list; the row is looked up again.
    ListViewData* after = controlOf<ListViewData>(list);
    // A row removed by the LVN_ITEMCHANGING handler gives false and no LVN_ITEMCHANGED.
    if (!after || row >= static_cast<int>(after->rows.size()))
        return false;
    after->rows[size_t(row)].state = state;
    // The state is stored before LVN_ITEMCHANGED, so its handler reads the new state.
    InvalidateRect(list, nullptr, TRUE);
    notifyParent(list, LVN_ITEMCHANGED, &change.hdr);
    return true;
}

void notifyItemChange(HWND list, int row, int column, UINT changed) {
    if (!IsWindow(list) || row >= static_cast<int>(listData(list).rows.size()))
        return;
    NMLISTVIEW change{};
    change.iItem = row;
    change.iSubItem = column;
    change.uChanged = changed;
    change.lParam = listData(list).rows[size_t(row)].data;
    // The answer is ignored: a text or image change cannot be refused.
    notifyParent(list, LVN_ITEMCHANGING, &change.hdr);
    InvalidateRect(list, nullptr, TRUE);
    notifyParent(list, LVN_ITEMCHANGED, &change.hdr);
}

void setItemState(HWND list, int row, UINT state, UINT mask) {
    ListViewData& data = listData(list);
    auto count = static_cast<int>(data.rows.size());
    if (row == -1) {
        // Row -1 applies the masked bits to every row, with none of the single-selection or focus
        // clearing below; state 0 with mask LVIS_SELECTED deselects them all.
        for (int i = 0; i < count; ++i)
            changeState(list, i, (listData(list).rows[size_t(i)].state & ~mask) | (state & mask));
        return;
    }
    if (row < 0 || row >= count)
        return;
    UINT target = (data.rows[size_t(row)].state & ~mask) | (state & mask);
    // Other rows first lose their selection (with their focus) under LVS_SINGLESEL, or their focus
    // when this row takes it, before this row changes.
    bool selecting = (target & LVIS_SELECTED) && singleSelection(list);
    bool focusing = (target & LVIS_FOCUSED) != 0;
    for (int i = 0; i < count && (selecting || focusing) && IsWindow(list); ++i) {
        // Skips rows that handlers removed while the loop ran.
        if (i == row || i >= static_cast<int>(listData(list).rows.size()))
            continue;
        UINT other = listData(list).rows[size_t(i)].state;
        if (selecting && (other & LVIS_SELECTED))
            other &= ~(LVIS_SELECTED | LVIS_FOCUSED);
        if (focusing)
            other &= ~LVIS_FOCUSED;
        changeState(list, i, other);
    }
    if (IsWindow(list) && row < static_cast<int>(listData(list).rows.size()))
        changeState(list, row, (listData(list).rows[size_t(row)].state & ~mask) | (state & mask));
}

// Row -1 clears the selection and focus of every row and selects none.
void selectOnly(HWND list, int row) {
    auto count = static_cast<int>(listData(list).rows.size());
    for (int i = 0; i < count && IsWindow(list) && i < static_cast<int>(listData(list).rows.size());
         ++i)
        if (i != row)
            changeState(list, i,
                        listData(list).rows[size_t(i)].state & ~(LVIS_SELECTED | LVIS_FOCUSED));
    if (row >= 0 && IsWindow(list) && row < static_cast<int>(listData(list).rows.size()))
        changeState(list, row,
                    listData(list).rows[size_t(row)].state | LVIS_SELECTED | LVIS_FOCUSED);
}

} // namespace win32::listview
