// The screen manager: every object and group of one document, with the screens, curves and
// kind of the one chosen. Everything is edited on a working copy of the document's list;
// "Apply" and "Ok" write the copy back into the document's list and rewrite every halftone.
#pragma once

#include "CListCtrlComboBox.h"
#include "CObjectGroupList.h"
#include "ScreenRowList.h"

#include <afxwin.h>

#include <memory>
#include <string>

class CKelvostManagerDlg : public CDialog {
public:
    explicit CKelvostManagerDlg(CWnd* parent);
    ~CKelvostManagerDlg() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;
    void OnCancel() override;

    // Refills the entry list from the working list and shows the current entry again, or the
    // first one when the current one is gone.
    void FillEntryList();
    void SelectEntryObjectsInView(const ObjectGroupEntry& entry);
    CObjectGroupList* WorkingList() { return pWorkingList.get(); }

    void OnDelete();
    void OnEdit();
    // Checks the rows, folds them and the curves into the current entry, then writes the
    // working list into the document. False when a row check failed and nothing was written, or
    // when the host failed while writing (the document then keeps its former screens).
    bool OnApply();

private:
    // Takes the screens of the first entries off their objects, then writes the second ones.
    void RewriteScreens(const std::vector<ObjectGroupEntry>& from,
                        const std::vector<ObjectGroupEntry>& to);
    void InitEntryList();
    void OnEntryChanged(const NMLISTVIEW* change);
    // The current entry becomes a copy of the working list's entry of that row, or none.
    void TakeEntryOfRow(int row);
    void ShowCurrentEntry();
    void FillParamList(const ObjectGroupEntry& entry);
    void ShowEntryInfo(const ObjectGroupEntry& entry);
    void UpdateButtons();
    int SelectedRow() const;
    void SelectRow(int row);

    CListCtrl m_entryList;
    CListCtrl m_paramList;
    CListCtrlComboBox m_cellCombo;
    CButton m_infoGroup;
    CComboBox m_curves[4]; // calibration, tone, intended press, actual press
    ScreenRowList m_rows;

    HostDocView hDocView;
    // The working copy of the document's list, which "Apply" and "Ok" write back.
    std::unique_ptr<CObjectGroupList> pWorkingList;
    ObjectGroupEntry entryCurrent;
};

// The pages of the objects as the entry list shows them: one page, or the two smallest
// different pages with "..." when there are more.
std::string EntryPagesText(const std::vector<ObjectPath>& paths);

// Runs the manager modally on the view, which must be the active one.
void ShowKelvostManagerDlg(HostDocView view);
