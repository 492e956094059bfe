/*
 * Maps each document view to its results dialog, without owning the dialogs.
 */
#include "CAVDocQMVDlgManager.h"

std::unique_ptr<CAVDocQMVDlgManager> g_pDlgManager;

CAVDocQMVDlgManager::~CAVDocQMVDlgManager() = default;

void CAVDocQMVDlgManager::AddDlg(HostDocView docView, CPFMainDlg* dialog) {
    dialogs_.emplace(docView, dialog);
}

CPFMainDlg* CAVDocQMVDlgManager::FindDlg(HostDocView docView) const {
    auto found = dialogs_.find(docView);
    return found == dialogs_.end() ? nullptr : found->second;
}

void CAVDocQMVDlgManager::RemoveDlg(HostDocView docView) {
    // Erasing a view that has no entry does nothing.
    dialogs_.erase(docView);
}
