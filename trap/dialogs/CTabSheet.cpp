/*
 * Keeps up to kMaxPages child dialogs in parallel arrays indexed by tab. Each dialog is created as
 * a child of the tab control, and ShowPages lays all of them out under the tab row. SwitchTo hides
 * the page at m_nCurrentPage and shows the new one; both mouse clicks and ShowPage switch pages
 * through it.
 */
#include "CTabSheet.h"

int32_t CTabSheet::AddPage(LPCSTR title, CDialog* page, UINT dialogId) {
    if (m_nPageCount >= kMaxPages)
        return 0;
    m_strTitles[m_nPageCount] = title;
    m_nDialogIds[m_nPageCount] = dialogId;
    m_pPages[m_nPageCount] = page;
    // A dialog object that is added again is recreated from its template.
    if (page->GetSafeHwnd() != nullptr)
        page->DestroyWindow();
    page->Create(dialogId, this);
    InsertItem(m_nPageCount, title);
    ++m_nPageCount;
    return 1;
}

void CTabSheet::ShowPages() {
    RECT client{};
    RECT tab{};
    GetClientRect(&client);
    // The rectangle of tab 0 gives the bottom of the tab row. Pages start one pixel below it and
    // stop short of the right and bottom edges.
    GetItemRect(0, &tab);
    for (int32_t i = 0; i < m_nPageCount; ++i)
        m_pPages[i]->SetWindowPos(&wndTop, tab.left, tab.bottom + 1, client.right - tab.left - 1,
                                  client.bottom - tab.bottom - 2,
                                  i == 0 ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
}

void CTabSheet::OnLButtonDown(UINT flags, POINT point) {
    CTabCtrl::OnLButtonDown(flags, point);
    const int32_t focused = GetCurFocus();
    // A click on the tab already shown, or one that leaves no valid focus tab, changes nothing.
    if (focused == m_nCurrentPage || focused < 0 || focused >= m_nPageCount)
        return;
    SwitchTo(focused);
    m_pPages[m_nCurrentPage]->SetFocus();
}

void CTabSheet::ShowPage(int32_t index) {
    if (index < 0 || index >= m_nPageCount)
        return;
    SetCurSel(index);
    if (index != m_nCurrentPage)
        SwitchTo(index);
    const HWND focus = ::GetFocus();
    // The page takes the focus only when the focus is outside it.
    if (focus == nullptr || !::IsChild(m_pPages[index]->GetSafeHwnd(), focus))
        m_pPages[index]->SetFocus();
}

void CTabSheet::SwitchTo(int32_t index) {
    m_pPages[m_nCurrentPage]->ShowWindow(SW_HIDE);
    m_nCurrentPage = index;
    m_pPages[m_nCurrentPage]->ShowWindow(SW_SHOW);
}
