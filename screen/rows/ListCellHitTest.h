// The cell of a report-view list under the point of a click notification.
#pragma once

#include <afxwin.h>

// Row and column of the cell holding the click's point; false when no cell holds it. A list
// that is not in report view answers its row hit test with column 0. The right edge of a
// column still belongs to it.
bool HitTestListCell(CListCtrl* list, const NMITEMACTIVATE* click, int& row, int& column);
