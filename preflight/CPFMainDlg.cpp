/*
 * Builds and tears down the preflight results dialog. The constructor takes the highlight line
 * settings from g_PreflightSettings and sets a dash pattern of four 6.0 entries in 16.16 fixed
 * point. It also sets red, magenta and blue for errors, warnings and notifications. The destructor
 * destroys the browser dialog and its own window before releasing the page, draw procedure, image
 * list and recorder. Totals go to the recorder only when it exists.
 */
#include "CPFMainDlg.h"

#include "CBrowserDlg.h"

#include "PreflightResourceIds.h"
#include "PreflightSettings.h"

namespace {

constexpr HostFixed One = 0x10000;

HostColorValue Rgb(HostFixed r, HostFixed g, HostFixed b) {
    return HostColorValue{HostColorValueDeviceRGB, {r, g, b, 0}};
}

} // namespace

CPFMainDlg::CPFMainDlg()
    : CDialog(IDD_PFMAIN_DIALOG), nLineWidth(g_PreflightSettings.nHILTLW),
      nLineType(g_PreflightSettings.nHILTLT), dashPattern{6 * One, 6 * One, 6 * One, 6 * One},
      errorColor(Rgb(One, 0, 0)), warningColor(Rgb(One, 0, One)),
      notificationColor(Rgb(0, 0, One)) {}

CPFMainDlg::~CPFMainDlg() {
    if (pBrowserDlg) {
        if (pBrowserDlg->GetSafeHwnd())
            pBrowserDlg->DestroyWindow();
        delete pBrowserDlg;
        pBrowserDlg = nullptr;
    }
    if (m_hWnd)
        DestroyWindow();
    ReleaseCurrentPage();
    UnregisterDrawProc();
    delete pImageList;
    delete pRecorder;
}

void CPFMainDlg::AppendTotals() {
    if (pRecorder)
        pRecorder->AppendTotals();
}

bool CPFMainDlg::GetResultTotal(int category, int check, int& total) const {
    return pRecorder && pRecorder->GetResultTotal(category, check, total);
}
