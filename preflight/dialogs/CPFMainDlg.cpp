/*
 * Sets up the results dialog's outline style from the settings, tears down its browser window, own
 * window and host resources in a fixed order, and loads stored results into a fresh model through
 * a PreflightResultsReader. The totals calls only forward to that model; before any successful
 * model is made they do nothing or answer false.
 */
#include "CPFMainDlg.h"

#include "CBrowserDlg.h"

#include "PreflightResourceIds.h"
#include "PreflightResultsReader.h"
#include "PreflightSettings.h"

#include <cstring>

namespace {

HostColorValue Rgb(HostFixed r, HostFixed g, HostFixed b) {
    return HostColorValue{HostColorValueDeviceRGB, {r, g, b, 0}};
}

} // namespace

// Line width and type come from the global settings. The dash pattern is four equal 6-unit
// entries, and the colours are full-intensity RGB: red for errors, magenta for warnings and blue
// for notifications.
CPFMainDlg::CPFMainDlg()
    : CDialog(IDD_PFMAIN_DIALOG), nLineWidth(g_PreflightSettings.nHILTLW),
      nLineType(g_PreflightSettings.nHILTLT), dashPattern{6 * HostFixedOne, 6 * HostFixedOne,
                                                          6 * HostFixedOne, 6 * HostFixedOne},
      errorColor(Rgb(HostFixedOne, 0, 0)), warningColor(Rgb(HostFixedOne, 0, HostFixedOne)),
      notificationColor(Rgb(0, 0, HostFixedOne)) {}

CPFMainDlg::~CPFMainDlg() {
    // The browser window goes first: it is a child of this dialog's window and refers to it.
    if (pBrowserDlg && pBrowserDlg->GetSafeHwnd())
        pBrowserDlg->DestroyWindow();
    pBrowserDlg.reset();
    if (m_hWnd)
        DestroyWindow();
    if (hLogoBitmap)
        ::DeleteObject(hLogoBitmap);
    // The page and its content are given back only after the windows are gone, and the drawing
    // procedure is unregistered last.
    ReleaseCurrentPage();
    UnregisterDrawProc();
}

bool CPFMainDlg::LoadResults(HostDocView docView, int firstPage,
                             const PreflightSkippedResults& before) {
    // A null view fails before the old model is replaced, so the previous results stay loaded.
    if (!docView)
        return false;
    // Each load drops the previous model, even when this load then fails.
    pRecorder = std::make_unique<CPFInfoRecorder>();
    PreflightResultsReader reader(*pRecorder);
    reader.skipped = before;
    const bool loaded = reader.Load(docView, firstPage);
    // The page count and the profile's name stay as they were when the load does not give them.
    if (reader.nPageCount >= 0)
        nPageCount = reader.nPageCount;
    if (reader.bTemplateRead)
        std::memcpy(szTemplate, reader.szTemplate, sizeof szTemplate);
    // Unlike the page count and the profile's name, the rule counts are always taken from the
    // reader, whether or not the load succeeded.
    nErrorRules = reader.nErrorRules;
    nWarningRules = reader.nWarningRules;
    nNotificationRules = reader.nNotificationRules;
    return loaded;
}

void CPFMainDlg::AppendTotals() {
    if (pRecorder)
        pRecorder->AppendTotals();
}

bool CPFMainDlg::GetResultTotal(int category, int check, int& total) const {
    return pRecorder && pRecorder->GetResultTotal(category, check, total);
}
