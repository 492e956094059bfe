#include "PreflightDocNotifications.h"

#include "CAVDocQMVDlgManager.h"
#include "CPFMainDlg.h"
#include "GuardedHostCall.h"
#include "PageContentGuard.h"
#include "PreflightHostError.h"
#include "PreflightPageResults.h"
#include "PreflightResourceIds.h"
#include "PreflightSettings.h"
#include "PreflightTextTable.h"

#include <afxwin.h>

#include <memory>

int FirstPageWithPreflightResults(HostDocView docView, PreflightSkippedResults& skipped) {
    int found = -1;
    GuardedHostCall(
        [&] {
            HostDocument doc = HostAcroViewDocViewGetDocument(docView);
            const int pages = doc ? HostPDModelGetPageCount(doc) : 0;
            for (int index = 0; index < pages && found < 0; ++index) {
                // A page the host cannot read is noted and passed: a later page may hold results.
                GuardedHostCall(
                    [&] {
                        PageContentGuard held;
                        const HostContent content = AcquireResultsPage(held, doc, index);
                        if (content && FindPageResults(content, nullptr))
                            found = index;
                    },
                    [&](int32_t code) { skipped.Note(index, code); });
            }
        },
        [&](int32_t code) {
            ShowPreflightHostError(code);
            found = -1;
        });
    return found;
}

void OnPreflightDocDidOpen(void* firstArgument, void*) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    auto docView = static_cast<HostDocView>(firstArgument);
    if (!g_pDlgManager)
        return;
    PreflightSkippedResults skipped;
    const int firstPage = FirstPageWithPreflightResults(docView, skipped);
    if (firstPage < 0) {
        // No page shows results: what could not be read is told as the host tells it.
        if (skipped.raised)
            ShowPreflightHostError(skipped.firstError);
        return;
    }
    auto dialog = std::make_unique<CPFMainDlg>();
    // The pages before the first with results were read by the search: the load goes on from it,
    // and the pages the search could not read are part of the load's one report.
    if (!dialog->LoadResults(docView, firstPage, skipped)) {
        ShowPreflightResultsUnreadable();
        return;
    }
    dialog->avDoc = docView;
    dialog->Create(IDD_PFMAIN_DIALOG, nullptr);
    dialog->SetWindowText(PreflightCaptionText(CaptionMainTitle));
    dialog->SetIcon(::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDI_PFMAIN_SMALL)), FALSE);
    dialog->ShowWindow(SW_SHOW);
    // From here the dialog lives until its document closes; the registry finds it then.
    g_pDlgManager->AddDlg(docView, dialog.release());
}

void OnPreflightDocWillClose(void* firstArgument, void*) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    auto docView = static_cast<HostDocView>(firstArgument);
    if (!g_pDlgManager)
        return;
    if (std::unique_ptr<CPFMainDlg> dialog{g_pDlgManager->FindDlg(docView)})
        dialog->DestroyWindow();
    g_pDlgManager->RemoveDlg(docView);
}
