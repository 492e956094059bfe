// The spotting zones dialog: a modeless overview of the active document's trap zones, a list
// of pages with their zone counts and a list of zones in print order, with buttons to delete,
// enable or disable, reorder and visit zones and to add the global zones. Selecting zone rows
// selects the zones in the document.
#pragma once

#include "TrapParamSetMap.h"
#include "TrapZoneStore.h"
#include "ZoneDialogInterfaces.h"

#include <afxwin.h>

#include <cstdint>

// The dialog implements the zone tools' interface to it (ZoneDialogInterfaces.h) while its window
// exists.
class CSpottingZonesDlg : public CDialog, public SpottingZonesDlgInterface {
public:
    // The window is made by the caller (Create from the template, the desktop as parent).
    CSpottingZonesDlg(CWnd* parent, TrapZoneStore* zones, TrapParamSetMap* sets);

    // Takes another document's zones and sets; null lets go of them (the lists go empty).
    void Bind(TrapZoneStore* zones, TrapParamSetMap* sets) override;
    // Rebuilds both lists, keeping the selected page rows.
    void RefreshPageList() override;
    // The edited zone's set was renamed or replaced: shows its name while the selection shows
    // one set.
    void SetParamSetName(const char* name) override;
    // Rebuilds the zone list and the buttons from the document's selection.
    void FillZoneList();

    TrapZoneStore* GetZoneStore() const { return m_pZones; }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void PostNcDestroy() override;

private:
    void InitLists();
    void FillPageList();
    void DisableZoneButtons();
    // Rows of the page's zones in print order at the counter, unless the page is listed.
    void AddZoneRows(uint16_t page, int& row);
    void AddAllZoneRows();
    void AddGlobalRow();
    void SetEnableButtonText(uint16_t enabled);
    // The buttons and labels for the zones of the selection as the first (k = 0) or a further
    // selected zone.
    void ShowFirstZone(uint16_t page, uint16_t zone);
    void ShowFurtherZone(uint16_t page, uint16_t zone);
    void ShowSetName(uint16_t page, uint16_t zone);
    // Empties both labels when the shown name is not the zone's set's.
    void ClearSetNameUnlessSame(uint16_t page, uint16_t zone);
    CString SetNameOf(uint16_t page, uint16_t zone) const;
    // A zone is enabled, or with global the global zone of page 1.
    uint16_t ZoneEnabled(uint16_t page, uint16_t zone) const;
    int FindZoneRow(uint16_t page, uint16_t zone) const;
    // The zone a row names; page 1 for the global row.
    void ZoneOfRow(int row, uint16_t& page, uint16_t& zone) const;
    void SelectRow(CListCtrl& list, int row, bool select);
    // The click handling of the page list or the zone list (by control id).
    void RunListClick(int list);
    bool PageRowSelected(int row) const;
    CString Text(int id) const;
    void SetText(int id, const char* text);
    void Enable(int id, bool enable);

    void OnPageListClick();
    void OnZoneListClick();
    void OnDelete();
    void OnEnable();
    void OnAddGlobal();
    void OnGoTo();
    // Moves the first selected zone a place forward (-1) or backward (+1) in its page's order.
    void OnMove(int step);
    void SwapZoneRows(int from, int to);

    HostPageView m_pageView = nullptr;
    TrapZoneStore* m_pZones = nullptr;
    TrapParamSetMap* m_pSets = nullptr;
    CListCtrl m_pageList;
    CListCtrl m_zoneList;
    CBitmapButton m_btnForward;
    CBitmapButton m_btnBackward;
    CButton m_btnEnable;
    CButton m_btnAddGlobal;
    CButton m_btnGoTo;
    CButton m_btnDelete;
    CImageList m_images;
    // A list whose selection the operator changed without a click (the keyboard): its click
    // handling is still to run, by a message posted to the dialog. 0: none.
    int m_nPendingList = 0;
    // Set while the dialog itself selects rows, whose changes are no operator's choice.
    int m_nOwnSelection = 0;
};
