/*
 * Shows the about box with one of two bitmaps chosen by PreflightInChinese. OnInitDialog loads the
 * bitmap into the picture control and titles the box, and the box keeps the bitmap handle until
 * its destructor deletes it.
 */
#include "CQMVAboutDlg.h"

#include "PreflightResourceIds.h"
#include "PreflightSettings.h"
#include "PreflightTextTable.h"

CQMVAboutDlg::CQMVAboutDlg(CWnd* parent) : CDialog(IDD_ABOUT_DIALOG, parent) {}

CQMVAboutDlg::~CQMVAboutDlg() {
    // The handle is null when the picture control was absent or the load failed.
    if (m_picture)
        ::DeleteObject(m_picture);
}

void CQMVAboutDlg::DoDataExchange(CDataExchange*) {}

BOOL CQMVAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (HWND picture = ::GetDlgItem(m_hWnd, IDC_ABOUT_PICTURE)) {
        m_picture = ::LoadBitmapA(
            AfxGetResourceHandle(),
            MAKEINTRESOURCEA(PreflightInChinese() ? IDB_ABOUT_CHINESE : IDB_ABOUT_ENGLISH));
        ::SendMessageA(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_picture));
        // The control's screen rectangle is mapped into the dialog's client coordinates, so only
        // the picture's area is repainted.
        RECT area;
        ::GetWindowRect(picture, &area);
        POINT corners[2] = {{area.left, area.top}, {area.right, area.bottom}};
        for (POINT& corner : corners)
            ScreenToClient(&corner);
        area = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
        InvalidateRect(&area);
    }
    SetWindowText(PreflightCaptionText(CaptionAbout));
    return TRUE;
}
