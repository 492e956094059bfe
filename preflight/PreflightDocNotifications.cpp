/*
 * Reacts to the host opening or closing a document view. On open, it creates a modeless results
 * dialog when a dialog manager exists and some page starts with a results container. The dialog
 * loads its results, is shown, and is registered with the manager for that view. On close, the
 * registered dialog is destroyed, deleted and unregistered. Pages are scanned in order, with each
 * page's content held through a PreflightPageHold and released before the next. Host calls run
 * under GuardedHostCall, whose error handler releases the hold, reports the code and answers
 * false.
 */
#include "PreflightDocNotifications.h"

#include "CAVDocQMVDlgManager.h"
#include "CPFMainDlg.h"
#include "GuardedHostCall.h"
#include "PreflightAtoms.h"
#include "PreflightHit.h"
#include "PreflightPageHold.h"
#include "PreflightPageResults.h"
#include "PreflightResourceIds.h"
#include "PreflightSettings.h"
#include "PreflightTextTable.h"

#include <afxwin.h>

bool DocHasPreflightResults(HostDocView docView) {
    bool found = false;
    PreflightPageHold hold;
    // The normal path and the error handler share one release.
    auto release = [&] { hold.Release(); };
    GuardedHostCall(
        [&] {
            HostDocument doc = HostAcroViewDocViewGetDocument(docView);
            const int pages = doc ? HostPDModelGetPageCount(doc) : 0;
            // The scan stops at the first page found to carry results.
            for (int index = 0; index < pages && !found; ++index) {
                HostContent content = hold.Acquire(doc, index);
                // A page without content has no first element to ask about.
                if (HostPDFEditReadGetElementCount(content) > 0) {
                    HostElement first = HostPDFEditReadGetElement(content, 0);
                    found = HostPDFEditReadGetElementType(first) == PreflightContainer &&
                            HostPDFEditReadGetContainerTag(first) == g_PreflightAtoms.pageResults;
                }
                release();
            }
        },
        [&](int32_t code) {
            // Releasing runs under its own guard with an empty handler, so a failure there cannot
            // escape the error handler.
            GuardedHostCall(release, [](int32_t) {});
            ShowPreflightHostError(code);
            found = false;
        });
    return found;
}

void OnPreflightDocDidOpen(void* firstArgument, void*) {
    // Switches MFC to this module's state so that resources load from it.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    auto docView = static_cast<HostDocView>(firstArgument);
    if (!g_pDlgManager || !DocHasPreflightResults(docView))
        return;
    auto* dialog = new CPFMainDlg;
    // If the results cannot be loaded, the dialog is deleted before any window exists.
    if (!dialog->LoadResults(docView)) {
        delete dialog;
        ShowPreflightResultsUnreadable();
        return;
    }
    dialog->avDoc = docView;
    // The window must exist before its text and icon can be set.
    dialog->Create(IDD_PFMAIN_DIALOG, nullptr);
    dialog->SetWindowText(PreflightCaptionText(CaptionMainTitle));
    dialog->SetIcon(::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDI_PFMAIN_SMALL)), FALSE);
    dialog->ShowWindow(SW_SHOW);
    g_pDlgManager->AddDlg(docView, dialog);
}

void OnPreflightDocWillClose(void* firstArgument, void*) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    auto docView = static_cast<HostDocView>(firstArgument);
    if (!g_pDlgManager)
        return;
    if (CPFMainDlg* dialog = g_pDlgManager->FindDlg(docView)) {
        // The window is destroyed before the object is deleted.
        dialog->DestroyWindow();
        delete dialog;
    }
    // The view is unregistered even when no dialog was found.
    g_pDlgManager->RemoveDlg(docView);
}
