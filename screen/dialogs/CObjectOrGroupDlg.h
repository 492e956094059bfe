// The object-or-group dialog: lists the picked objects, opens the screen settings window for
// the ticked ones, and on "Ok" makes them one new named object or group of the document whose
// screens it writes into the PDF. "New" splits the selected rows off into a group of their own.
#pragma once

#include "ObjectColorants.h"
#include "ScreenModel.h"
#include "SettingsDlgOwner.h"

#include <afxwin.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class TickRunColorants;

class CObjectOrGroupDlg : public CDialog, public SettingsDlgOwner {
public:
    // Lists the source paths, or the document's picks when there are none.
    CObjectOrGroupDlg(CWnd* parent, HostDocView view, int32_t newGroupMode,
                      const std::vector<ObjectPath>* source, CObjectOrGroupDlg* owner);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnOK() override;
    void OnCancel() override;

    void UpdateButtons() override;
    // The document's picks become the objects of the selected rows.
    void ShowSelectedObjectsInView();
    // Removes the selected rows and their paths; the document's list is not touched.
    void OnDelete();

    void OnSetting();
    void OnNew();
    void OnSelectAll();
    void OnDeselect();
    void OnProperty();

private:
    // The column whose cell reads "Already set" for objects that carry screens.
    static constexpr int kStatusColumn = 3;

    void FillObjectList();
    void UpdateInfoPanel();
    void OnListRightClick(const NMITEMACTIVATE* click);
    void OnItemChanged(const NMLISTVIEW* change);
    // What a change of ticks brings: the ticked paths, buttons, panel and picks, and the rows
    // of the settings window or of the working entry for the ticked objects' colorants; after
    // a run of changes, for the colorants the run followed.
    void AnswerTicks(const TickRunColorants* run = nullptr);
    // Ticks or unticks the rows, in this order, ending as answering each change in turn would:
    // only the first change, one that leaves no row ticked while the settings window is open
    // (and so closes it) and the change after that are answered at once; the others are
    // answered together at the end, for the colorants followed through them.
    void ChangeTicks(const std::vector<std::pair<int, bool>>& changes);
    ColorantList ColorantsOfRow(int row) const;
    // A change of ticks changes rows: those of the settings window, or the working entry's spot
    // rows; the same test AnswerTicks makes.
    bool RowsFollowColorants() const;
    void BuildObjectDefaults();
    // The working entry's spot rows follow the colorants: rows of others go, new ones come in
    // fresh before the last row.
    void FollowColorants(const ColorantList& colorants);
    std::vector<ObjectPath> PathsOfRows(bool ticked) const;
    int TickedCount() const;
    bool CanCommit();
    void Commit();
    void EnterNewGroupMode();
    // After a nested dialog, which may have taken the name proposed here: a proposal still
    // shown becomes the first group name that is free now.
    void ProposeFreeNameAgain();

    CListCtrl m_list;
    CEdit m_name;
    CButton m_infoFrame;

    HostDocView hDocView;
    int32_t bNewGroupMode;
    std::vector<ObjectPath> vecListPaths;
    std::vector<ObjectPath> vecCheckedPaths;
    ObjectGroupEntry entryWorking;
    std::string strProposedName;
    int32_t bMultiple;
    CObjectOrGroupDlg* pOwner;
    uint8_t bInitializing = 0;
    uint8_t bQuietTicks = 0; // ticks of a run answered together at its end
};

// The dialog on the view's picks, run modally.
void ShowObjectOrGroupDlg(HostDocView view);
