/*
 * A read-only view of one group from the document's list, showing its four curve names and its
 * screen rows. The constructor keeps the group name and the document view. On init, the name is
 * shown, the row columns are set up, and the stored group is filled in. ShowGroup swaps the name
 * and refills the same window. OpenGroupSettingsView creates the window modeless and shows it.
 * ShowGroupInSettingsView reaches a view opened that way through its CDialog pointer.
 */
#include "CGroupSettingsDlg.h"

#include "ManagerDialogIds.h"
#include "ScreenDocData.h"
#include "ScreenRowList.h"

namespace {

// The order is calibration, intended press, tone, actual press; it matches m_curves and the curves
// array in ShowStoredGroup. The manager dialog orders its four curves differently.
constexpr int kCurveIds[4] = {IDC_SHOWN_CALIBRATION, IDC_SHOWN_INTENDED_PRESS, IDC_SHOWN_TONE,
                              IDC_SHOWN_ACTUAL_PRESS};
// The rows are only shown: the cell combo of the screen rows is never made.
constexpr int kViewWidths[kScreenColumns] = {0, 90, 130, 75, 80, 75, 120, 120, 120};

} // namespace

CGroupSettingsDlg::CGroupSettingsDlg(CWnd* parent, HostDocView view, const std::string& name)
    : CDialog(IDD_GROUP_SETTINGS, parent), m_rows(*this, m_list, m_cellCombo), strName(name),
      hDocView(view) {}

void CGroupSettingsDlg::DoDataExchange(CDataExchange* exchange) {
    DDX_Control(exchange, IDC_SCREEN_LIST, m_list);
    DDX_Control(exchange, IDC_SETTINGS_GROUP_NAME, m_name);
    // The index pairs each control id with the m_curves slot that ShowStoredGroup later fills by
    // the same index.
    for (int i = 0; i < 4; ++i)
        DDX_Control(exchange, kCurveIds[i], m_curves[i]);
}

BOOL CGroupSettingsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_name.SetWindowText(strName.c_str());
    InitView();
    return TRUE;
}

void CGroupSettingsDlg::InitView() {
    // The list starts empty here, so the first fill needs no clearing.
    m_rows.InitColumns(kViewWidths);
    ShowStoredGroup();
}

void CGroupSettingsDlg::ShowGroup(const std::string& name) {
    strName = name;
    m_name.SetWindowText(name.c_str());
    // AppendRow only adds rows, so without this the previous group's rows would stay above the new
    // ones.
    m_list.DeleteAllItems();
    ShowStoredGroup();
}

void CGroupSettingsDlg::ShowStoredGroup() {
    // When the view has no document data or the list has no entry of that name, the lookup ends in
    // null.
    ScreenDocData* data = FindScreenDocData(hDocView);
    const ObjectGroupEntry* group =
        data != nullptr ? data->pObjectList->FindEntry(strName) : nullptr;
    // A default entry stands in for a missing group: the curve labels get its empty texts and no
    // row is appended.
    const ObjectGroupEntry none;
    const ObjectGroupEntry& shown = group != nullptr ? *group : none;
    const std::string* curves[4] = {&shown.strCalibrationCurve, &shown.strIntendedPressCurve,
                                    &shown.strToneCurve, &shown.strActualPressCurve};
    for (int i = 0; i < 4; ++i)
        m_curves[i].SetWindowText(curves[i]->c_str());
    for (const SeparationScreen& screen : shown.vecSeparations)
        m_rows.AppendRow(screen);
}

BOOL CGroupSettingsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_CLOSE_VIEW) {
        OnCancel();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

std::unique_ptr<CDialog> OpenGroupSettingsView(CWnd* parent, HostDocView view,
                                               const std::string& group) {
    auto groupView = std::make_unique<CGroupSettingsDlg>(parent, view, group);
    // When Create fails the unique_ptr deletes the dialog object on return, and the caller gets
    // null.
    if (!groupView->Create(IDD_GROUP_SETTINGS, parent))
        return nullptr;
    groupView->ShowWindow(SW_SHOW);
    return groupView;
}

void ShowGroupInSettingsView(CDialog* groupView, const std::string& group) {
    // The cast holds only for a pointer that OpenGroupSettingsView returned.
    static_cast<CGroupSettingsDlg*>(groupView)->ShowGroup(group);
}
