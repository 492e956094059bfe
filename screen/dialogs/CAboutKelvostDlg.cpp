/*
 * A modal about box that doubles as a splash. While g_bSplashShown is false, OnInitDialog starts
 * an 800 ms timer whose first tick ends the dialog with IDCANCEL, and clicks go to CDialog. Once
 * the flag is set, no timer starts and a left click ends it with IDOK. Enter and Escape are
 * swallowed in both modes. OnPaint draws the bitmap at the top left with the build number over it.
 */
#include "CAboutKelvostDlg.h"

#include "ScreenDialogIds.h"

#include <cstdio>
#include <cstring>

bool g_bSplashShown = false;

namespace {

constexpr UINT_PTR kSplashTimer = 1;
constexpr UINT kSplashMs = 800;
constexpr int kBuildNumber = 1004;
constexpr const char* kSongTi = "\xCB\xCE\xCC\xE5"; // 宋体

} // namespace

CAboutKelvostDlg::CAboutKelvostDlg(CWnd* parent) : CDialog(IDD_ABOUT_KELVOST, parent) {}

BOOL CAboutKelvostDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!g_bSplashShown)
        SetTimer(m_hWnd, kSplashTimer, kSplashMs, nullptr);
    return TRUE;
}

void CAboutKelvostDlg::OnTimer(UINT_PTR id) {
    CDialog::OnTimer(id);
    // A flag set after the timer started keeps the box open.
    if (g_bSplashShown)
        return;
    KillTimer(m_hWnd, kSplashTimer);
    EndDialog(IDCANCEL);
}

void CAboutKelvostDlg::OnLButtonDown(UINT flags, POINT point) {
    // The splash cannot be clicked away; the about box can.
    if (g_bSplashShown)
        EndDialog(IDOK);
    else
        CDialog::OnLButtonDown(flags, point);
}

void CAboutKelvostDlg::OnPaint() {
    CPaintDC dc(this);
    CBitmap picture;
    if (picture.LoadBitmap(IDB_ABOUT_KELVOST)) {
        BITMAP size{};
        picture.GetBitmap(&size);
        CDC memory;
        memory.CreateCompatibleDC(&dc);
        CBitmap* previous = memory.SelectObject(&picture);
        dc.BitBlt(0, 0, size.bmWidth, size.bmHeight, &memory, 0, 0, SRCCOPY);
        memory.SelectObject(previous);
    }
    CFont font;
    // Height 13 in logical units. The text is drawn with a transparent background so the picture
    // shows through it.
    font.CreateFont(13, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0x20, kSongTi);
    CFont* previousFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    char text[64];
    std::snprintf(text, sizeof text, "Build Number: %d", kBuildNumber);
    // A fixed position inside the picture; snprintf cuts any text longer than the 64-byte buffer.
    dc.TextOut(25, 252, text, static_cast<int>(std::strlen(text)));
    dc.SelectObject(previousFont);
}

BOOL CAboutKelvostDlg::PreTranslateMessage(MSG* msg) {
    // The keyboard cannot close the box.
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

void ShowAboutKelvostDlg() {
    CAboutKelvostDlg dialog;
    dialog.DoModal();
}
