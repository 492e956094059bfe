/*
 * Lays an editor window over a list control's cell, copies text between the two and moves the edit
 * by keyboard. FilterMessage is the entry point: WM_BEGIN_CELL_EDIT runs BeginEdit, which places
 * the editor with PlaceOverCell and MoveOverCell and records the cell in nItem and nSubItem.
 * Enter, Tab, Escape and the arrow keys end or move the edit. A move never opens the next cell at
 * once: PostEditTo posts WM_BEGIN_CELL_EDIT, to pEditWnd when pCellHost allows the cell or else to
 * the column's editor in map, so the new edit begins after the current message is handled.
 */
#include "CListCtrlEditBase.h"

bool PlaceOverCell(CListCtrl* list, int row, int column, RECT& place, int& itemHeight) {
    if (row < 0 || column < 0 || list == nullptr)
        return false;
    if (column >= list->GetHeaderCtrl()->GetItemCount() || list->GetColumnWidth(column) <= 4)
        return false;
    // The offset sums the widths of the earlier columns: widths 20, 80 and 60 put column 2 at 100
    // pixels right of the row's left edge.
    int offset = 0;
    for (int i = 0; i < column; ++i)
        offset += list->GetColumnWidth(i);
    RECT item{};
    if (!list->GetItemRect(row, &item, LVIR_BOUNDS))
        return false;
    RECT client{};
    list->GetClientRect(&client);
    itemHeight = item.bottom - item.top;
    const int x = item.left + offset;
    if (x < 0 || x > client.right) {
        // The list scrolls no further than its columns reach: the row is read again.
        list->Scroll(CSize(x, 0));
        list->GetItemRect(row, &item, LVIR_BOUNDS);
    }
    // The bottom is left to the caller; BeginEdit sets it to the top plus the row height.
    place.top = item.top - 2 < 0 ? 0 : item.top - 2;
    place.left = item.left + offset + 1;
    place.right = place.left + list->GetColumnWidth(column);
    if (place.right > client.right)
        place.right = client.right;
    return true;
}

void MoveOverCell(CListCtrl* list, CWnd* editor, const RECT& place) {
    // MoveWindow takes the parent's coordinates, so both corners go from the list's client area
    // through the screen to the editor's parent.
    POINT corners[2] = {{place.left, place.top}, {place.right, place.bottom}};
    for (POINT& corner : corners) {
        list->ClientToScreen(&corner);
        editor->GetParent()->ScreenToClient(&corner);
    }
    editor->MoveWindow(corners[0].x, corners[0].y, corners[1].x - corners[0].x,
                       corners[1].y - corners[0].y);
}

void CListCtrlEditBase::Attach(int column) {
    if (pEditWnd != nullptr)
        map.SetEditor(pListCtrl, pEditWnd, column);
}

int CListCtrlEditBase::EndEdit() {
    if (pEditWnd == nullptr || pListCtrl == nullptr)
        return 0;
    CString text;
    pEditWnd->GetWindowText(text);
    pListCtrl->SetItemText(nItem, nSubItem, text);
    pEditWnd->ShowWindow(SW_HIDE);
    return 0;
}

void CListCtrlEditBase::BeginEdit(int row, int column) {
    RECT place{};
    int itemHeight = 0;
    if (pEditWnd == nullptr || !PlaceOverCell(pListCtrl, row, column, place, itemHeight))
        return;
    place.bottom = place.top + itemHeight;
    MoveOverCell(pListCtrl, pEditWnd, place);
    pEditWnd->ShowWindow(SW_SHOW);
    pEditWnd->SetWindowText(pListCtrl->GetItemText(row, column));
    pEditWnd->SetFocus();
    pEditWnd->SendMessage(EM_SETSEL, 0, -1);
    // The cell is recorded only once the editor has been placed; a cell that cannot be shown
    // leaves the previous cell current.
    nItem = row;
    nSubItem = column;
}

BOOL CListCtrlEditBase::FilterMessage(MSG* msg) {
    if (pEditWnd == nullptr || pListCtrl == nullptr)
        return FALSE;
    if (msg->message == WM_BEGIN_CELL_EDIT) {
        BeginEdit(static_cast<int>(msg->wParam), static_cast<int>(msg->lParam));
        return TRUE;
    }
    if (msg->message != WM_KEYDOWN)
        return FALSE;
    int row = nItem;
    int column = nSubItem;
    switch (msg->wParam) {
    case VK_RETURN:
    case VK_TAB:
        bAccepted = 1;
        EndEdit();
        // Enter and Tab alike write the text back before moving; Escape hides the editor without
        // writing it.
        if (!NextRowByCtrlTab(row, column))
            NextCellByTab(row, column);
        return TRUE;
    case VK_ESCAPE:
        bAccepted = 0;
        pEditWnd->ShowWindow(SW_HIDE);
        return TRUE;
    case VK_UP:
        // At the top or bottom row the arrow key is still used up, and the edit does not move.
        if (nItem > 0)
            PostEditTo(nItem - 1, nSubItem);
        return TRUE;
    case VK_DOWN:
        if (nItem + 1 < pListCtrl->GetItemCount())
            PostEditTo(nItem + 1, nSubItem);
        return TRUE;
    default:
        return FALSE;
    }
}

int CListCtrlEditBase::ColumnCount() const {
    return pListCtrl ? pListCtrl->GetHeaderCtrl()->GetItemCount() : 0;
}

bool CListCtrlEditBase::PostEditTo(int row, int column) {
    if (pCellHost != nullptr) {
        if (pEditWnd == nullptr || !pCellHost->CanEditCell(row, column))
            return false;
        pEditWnd->PostMessage(WM_BEGIN_CELL_EDIT, static_cast<WPARAM>(row), column);
        m_bEditPosted = true;
        return true;
    }
    CWnd* editor = map.GetEditor(pListCtrl, column);
    if (editor == nullptr)
        return false;
    editor->PostMessage(WM_BEGIN_CELL_EDIT, static_cast<WPARAM>(row), column);
    m_bEditPosted = true;
    return true;
}

bool CListCtrlEditBase::NextCellByTab(int& row, int& column) {
    const int columns = ColumnCount();
    const int rows = pListCtrl ? pListCtrl->GetItemCount() : 0;
    int r = nItem;
    int c = nSubItem;
    bool found = false;
    if (GetKeyState(VK_SHIFT) >= 0) {
        while (!found) {
            // Forward, the column past the last wraps to column 0 of the next row: with 9 columns,
            // row 2 column 8 tries row 3 column 0. The walk stops after the last row's last
            // column.
            if (++c >= columns) {
                if (r >= rows - 1)
                    break;
                ++r;
                c = 0;
            }
            found = PostEditTo(r, c);
        }
    } else {
        while (!found && --c >= 0)
            found = PostEditTo(r, c);
        // Below the first column: the previous row, walked from its first column.
        if (!found && r > 0) {
            --r;
            for (c = 0; c < columns; ++c)
                if ((found = PostEditTo(r, c)))
                    break;
        }
    }
    row = found ? r : nItem;
    column = found ? c : nSubItem;
    return found;
}

bool CListCtrlEditBase::NextRowByCtrlTab(int& row, int& column) {
    if (GetKeyState(VK_CONTROL) >= 0 || pListCtrl == nullptr)
        return false;
    // The same column of the next row that can be edited there, wrapping to the top.
    const int rows = pListCtrl->GetItemCount();
    // step runs up to rows, so the walk ends on the edited row itself; with no rows the loop never
    // runs and the modulo never divides by zero.
    for (int step = 1; step <= rows; ++step) {
        const int next = (nItem + step) % rows;
        if (PostEditTo(next, nSubItem)) {
            row = next;
            column = nSubItem;
            return true;
        }
    }
    return true;
}
