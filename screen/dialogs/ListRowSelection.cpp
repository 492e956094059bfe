/*
 * Selects every row in one call and puts the focus on the last row.
 */
#include "ListRowSelection.h"

void SelectAllRows(CListCtrl& list) {
    const int rows = list.GetItemCount();
    if (rows == 0)
        return;
    list.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(rows - 1, LVIS_FOCUSED, LVIS_FOCUSED);
}
