/*
 * Draws the about picture in the dialog's client area and closes the box on a left click, while
 * Enter and Escape are swallowed before the dialog sees them. ShowAboutStelvarTrapDlg runs it
 * modally and returns once a click has ended it.
 */
#include "CAboutStelvarTrapDlg.h"

#include "SpottingZonesIds.h"

#include <algorithm>

CAboutStelvarTrapDlg::CAboutStelvarTrapDlg(CWnd* parent) : CDialog(IDD_TRAP_ABOUT, parent) {}

BOOL CAboutStelvarTrapDlg::PreTranslateMessage(MSG* msg) {
    // Returning TRUE marks the key as handled, so the dialog's default OK and Cancel handling
    // never runs for these keys.
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

void CAboutStelvarTrapDlg::OnPaint() {
    {
        CPaintDC paint(this);
        CBitmap picture;
        if (picture.LoadBitmap(IDB_TRAP_ABOUT)) {
            BITMAP size{};
            picture.GetBitmap(&size);
            RECT client{};
            GetClientRect(&client);
            // Unscaled from the top-left corner, as much as the client area holds.
            const int width = std::min<int>(size.bmWidth, client.right - client.left);
            const int height = std::min<int>(size.bmHeight, client.bottom - client.top);
            CDC memory;
            memory.CreateCompatibleDC(&paint);
            CBitmap* previous = memory.SelectObject(&picture);
            paint.BitBlt(0, 0, width, height, &memory, 0, 0, SRCCOPY);
            memory.SelectObject(previous);
            memory.DeleteDC();
            picture.DeleteObject();
        }
    }
    CDialog::OnPaint();
}

void CAboutStelvarTrapDlg::OnLButtonDown(UINT /*flags*/, POINT /*point*/) {
    OnOK();
}

void ShowAboutStelvarTrapDlg() {
    CAboutStelvarTrapDlg dialog;
    dialog.DoModal();
}
