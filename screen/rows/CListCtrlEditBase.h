// The base of the editors laid over a list control's cell: which cell is being edited, the
// keyboard navigation between cells, and the message that starts the edit of a cell.
#pragma once

#include "CListCtrlMap.h"

#include <afxwin.h>

class CListCtrl;

// Posted to the editor of the target column: start editing cell (wParam row, lParam column).
constexpr UINT WM_BEGIN_CELL_EDIT = 2026;
// Sent by the cell combo to the list's parent when the dot type of a row (lParam) was chosen;
// wParam is the column.
constexpr UINT WM_CELL_DOT_TYPE_CHOSEN = 0x83FC;

// Where an editor goes over a cell: the column's left and right edges inside the list's client
// area (the list is scrolled first when the cell lies outside it), from the top of the row less
// two pixels. False when the cell cannot be shown.
bool PlaceOverCell(CListCtrl* list, int row, int column, RECT& place, int& itemHeight);

// Moves the editor to the place, given in the list's client area.
void MoveOverCell(CListCtrl* list, CWnd* editor, const RECT& place);

// The owner of a list whose cells are not all edited alike: it decides which cells the keyboard
// may move the edit to, and sets the editor up for a cell as a click on it does.
class CellEditHost {
public:
    virtual ~CellEditHost() = default;
    virtual bool CanEditCell(int row, int column) = 0;
    // Checks the cell edited before, then opens the cell (or the rejected one again).
    virtual void EditCell(int row, int column) = 0;
};

class CListCtrlEditBase {
public:
    CListCtrlEditBase() = default;
    virtual ~CListCtrlEditBase() = default;
    CListCtrlEditBase(const CListCtrlEditBase&) = delete;
    CListCtrlEditBase& operator=(const CListCtrlEditBase&) = delete;

    // Registers the editor window for the column of its list.
    void Attach(int column);

    // Copies the editor's text into the cell being edited and hides the editor.
    virtual int EndEdit();
    // Lays the editor over the cell with the cell's text all selected.
    virtual void BeginEdit(int row, int column);
    // Keyboard navigation and the start-edit message; true when the message was used up.
    virtual BOOL FilterMessage(MSG* msg);

    // Tab goes on to the next cell that has an editor, Shift+Tab back; false at either end of
    // the list, with row and column back at the cell being edited.
    bool NextCellByTab(int& row, int& column);
    // Ctrl+Tab: the same column of the next row, the first row after the last.
    bool NextRowByCtrlTab(int& row, int& column);

    int nItem = -1;
    int nSubItem = -1;
    int bAccepted = 0;
    CListCtrl* pListCtrl = nullptr;
    CListCtrlMap map;
    CWnd* pEditWnd = nullptr;
    // When set, the keyboard moves the edit through it instead of the registered editors.
    CellEditHost* pCellHost = nullptr;

protected:
    // Posts the start of an edit of the cell to the column's editor; false when it has none.
    bool PostEditTo(int row, int column);
    // Set by every post of the start of an edit.
    bool m_bEditPosted = false;
    int ColumnCount() const;
};
