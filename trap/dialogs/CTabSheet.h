// A tab control that holds child dialogs as its pages and shows the page of the tab clicked.
#pragma once

#include <afxwin.h>

#include <cstdint>

class CTabSheet : public CTabCtrl {
public:
    static constexpr int32_t kMaxPages = 16;

    // 0 when the sheet is full; otherwise the page is made from its template as a child of the
    // tab control (a window it had before is destroyed), gets a tab and 1 is answered.
    int32_t AddPage(LPCSTR title, CDialog* page, UINT dialogId);
    // Places every page under the tab row; page 0 is shown, the others hidden.
    void ShowPages();

    // Brings the page and its tab to the front; the focus stays where it is when it is on the
    // page, else the page takes it.
    void ShowPage(int32_t index);

    int32_t GetPageCount() const { return m_nPageCount; }
    int32_t GetCurrentPage() const { return m_nCurrentPage; }

protected:
    // Pages change on mouse clicks only: the control's own handling moves the focus tab, then
    // the page of the focus tab is shown.
    void OnLButtonDown(UINT flags, POINT point) override;

private:
    // Hides the current page and shows the page of the index.
    void SwitchTo(int32_t index);

    CString m_strTitles[kMaxPages];
    UINT m_nDialogIds[kMaxPages] = {};
    CDialog* m_pPages[kMaxPages] = {};
    int32_t m_nPageCount = 0;
    int32_t m_nCurrentPage = 0;
};
