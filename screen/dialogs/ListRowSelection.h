// Selecting every row of a list of objects as the dialogs open: all rows selected, the last one
// the focus row. Each row selected in turn would take the focus from every other row, a pass
// over the list per row.
#pragma once

#include <afxwin.h>

void SelectAllRows(CListCtrl& list);
