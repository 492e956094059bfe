// Stepping through the result entries in the browser window: first, previous, next, last and a
// typed entry number, each choosing that entry's result in the results dialog.
#include "CBrowserDlg.h"

#include "CPFMainDlg.h"
#include "PreflightResourceIds.h"

void CBrowserDlg::OnEntryNavigation(int control) {
    if (nEntryCount < 1)
        return;
    switch (control) {
    case IDC_ENTRY_FIRST_BUTTON:
        nEntry = 1;
        break;
    case IDC_ENTRY_PREVIOUS_BUTTON:
        if (nEntry <= 1)
            return;
        --nEntry;
        break;
    case IDC_ENTRY_NEXT_BUTTON:
        if (nEntry >= nEntryCount)
            return;
        ++nEntry;
        break;
    case IDC_ENTRY_LAST_BUTTON:
        nEntry = nEntryCount;
        break;
    default: {
        const int value = TypedValue(IDC_ENTRY_INDEX);
        // An empty edit, 0 or a number outside the entries names no entry.
        if (value < 1 || value > nEntryCount) {
            RefuseIndex(IDC_ENTRY_INDEX, nEntryCount);
            return;
        }
        if (value == nEntry)
            return;
        nEntry = value;
        break;
    }
    }
    SelectEntry();
}

void CBrowserDlg::SelectEntry() {
    ::SetDlgItemInt(m_hWnd, IDC_ENTRY_INDEX, static_cast<UINT>(nEntry), TRUE);
    auto item = static_cast<HTREEITEM>(pRecorder ? pRecorder->GetTreeItem(nEntry) : nullptr);
    if (!item)
        return;
    pMainDlg->m_resultTree.SelectItem(item);
    pMainDlg->OnTreeSelection();
}

void CBrowserDlg::OnEntryIndexChange() {
    if (TypedValue(IDC_ENTRY_INDEX) > nEntryCount) {
        ShowIndexRangeMessage(nEntryCount);
        if (DropLastTypedCharacter(m_hWnd, IDC_ENTRY_INDEX))
            return;
    }
    EnableControls({IDC_ENTRY_FIRST_BUTTON, IDC_ENTRY_PREVIOUS_BUTTON}, nEntry > 1);
    EnableControls({IDC_ENTRY_NEXT_BUTTON, IDC_ENTRY_LAST_BUTTON}, nEntry < nEntryCount);
}
