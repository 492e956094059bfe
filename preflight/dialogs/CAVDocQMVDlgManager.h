// The results dialog of each open document. The registry only finds dialogs: removing an entry
// or deleting the registry leaves the dialogs alone.
#pragma once

#include "host/Host.h"

#include <map>
#include <memory>

class CPFMainDlg;

class CAVDocQMVDlgManager {
public:
    CAVDocQMVDlgManager() = default;
    CAVDocQMVDlgManager(const CAVDocQMVDlgManager&) = delete;
    CAVDocQMVDlgManager& operator=(const CAVDocQMVDlgManager&) = delete;
    virtual ~CAVDocQMVDlgManager();

    // Enters the pair only when the document has no dialog yet.
    void AddDlg(HostDocView docView, CPFMainDlg* dialog);
    CPFMainDlg* FindDlg(HostDocView docView) const;
    void RemoveDlg(HostDocView docView);
    size_t Count() const { return dialogs_.size(); }

private:
    std::map<HostDocView, CPFMainDlg*> dialogs_;
};

// Made at init, deleted at unload; null outside that span.
extern std::unique_ptr<CAVDocQMVDlgManager> g_pDlgManager;
