// The group settings view: one group's screen rows and curve names from the document's list,
// shown read-only; its opener may show another group in it at any time.
#pragma once

#include "CListCtrlComboBox.h"
#include "ScreenModel.h"
#include "ScreenRowList.h"

#include <afxwin.h>

#include <memory>
#include <string>

class CGroupSettingsDlg : public CDialog {
public:
    CGroupSettingsDlg(CWnd* parent, HostDocView view, const std::string& name);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Shows the named group; a name no entry has leaves the curves and the list empty.
    void ShowGroup(const std::string& name);

private:
    void InitView();
    void ShowStoredGroup();

    CListCtrl m_list;
    CListCtrlComboBox m_cellCombo;
    CStatic m_name;
    CStatic m_curves[4]; // calibration, intended press, tone, actual press
    ScreenRowList m_rows;
    std::string strName;
    HostDocView hDocView;
};

// The view of the named group on the heap, its window created owned by the parent and shown;
// null when the window cannot be made. The caller destroys the window before the view.
std::unique_ptr<CDialog> OpenGroupSettingsView(CWnd* parent, HostDocView view,
                                               const std::string& group);
// The open view shows another group.
void ShowGroupInSettingsView(CDialog* groupView, const std::string& group);
