#include "CTrapSettingsDlg.h"

#include "CSmallObjProDlg.h"
#include "CTrapGeometryDlg.h"
#include "CTrapRulesDlg.h"
#include "DocTrapData.h"
#include "TrapRefresh.h"
#include "TrapSettingsCommands.h"
#include "TrapSettingsIds.h"
#include "TrapStrings.h"
#include "TrapZoneDialogs.h"
#include "TrapZoneEdits.h"
#include "TrapZoneStore.h"
#include "TrapZoneUndo.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

// Texts of the title and labels are formatted into buffers of this size and cut to fit.
constexpr size_t kTextBuffer = 260;

} // namespace

CTrapSettingsDlg::CTrapSettingsDlg(CWnd* parent, uint16_t page, uint16_t zone, TrapZoneStore* store,
                                   TrapParamSet* set)
    : CDialog(IDD_TRAP_SETTINGS, parent), m_strCustom(LoadTrapString(IDS_PARAMSET_CUSTOM)) {
    m_privateZone.bEnabled = 1;
    m_privateZone.nPoints = 0;
    if (zone == NoTargetZone || set == nullptr)
        set = &m_privateSet;
    m_pRulesPage = std::make_unique<CTrapRulesDlg>(this, set, this);
    m_pGeometryPage = std::make_unique<CTrapGeometryDlg>(this, set, this);
    m_pSmallObjPage = std::make_unique<CSmallObjProDlg>(this, set, this);
    SetTarget(page, zone, store, set);
}

// Here, where the page classes are complete.
CTrapSettingsDlg::~CTrapSettingsDlg() = default;

void CTrapSettingsDlg::SetTarget(uint16_t page, uint16_t zone, TrapZoneStore* store,
                                 TrapParamSet* set) {
    m_nRevertState = kRevertGrayed;
    TrapZone* record = nullptr;
    if (zone != NoTargetZone && store != nullptr && set != nullptr)
        record = store->GetZone(page, zone);
    // Without a zone and its set there is nothing to edit: the dialog shows its own set.
    if (record == nullptr) {
        page = 0;
        zone = NoTargetZone;
        record = &m_privateZone;
        set = &m_privateSet;
    }
    m_nPage = page;
    m_nZone = zone;
    m_pZoneStore = store;
    m_pZone = record;
    m_bEntryEnabled = record->bEnabled;
    m_bEnabled = record->bEnabled;
    m_pSet = set;
    CopyTrapParamSet(m_entrySet, *set);
    BindPages();
}

void CTrapSettingsDlg::BindPages() {
    m_pRulesPage->Bind(m_pSet, this);
    m_pGeometryPage->Bind(m_pSet, this);
    m_pSmallObjPage->Bind(m_pSet, this);
}

void CTrapSettingsDlg::RefreshFromTarget() {
    if (GetSafeHwnd() == nullptr)
        return;
    char text[kTextBuffer];
    const CString name = LoadTrapString(IDS_TRAP_SETTINGS);
    if (m_nZone == NoTargetZone)
        std::snprintf(text, sizeof text, "%s", static_cast<LPCSTR>(name));
    else if (m_nZone == 0)
        std::snprintf(text, sizeof text, LoadTrapString(IDS_TITLE_GLOBAL),
                      static_cast<LPCSTR>(name));
    else
        std::snprintf(text, sizeof text, LoadTrapString(IDS_TITLE_ZONE), static_cast<LPCSTR>(name),
                      m_nPage, m_nZone);
    SetWindowText(text);
    UpdateZoneCountLabels();
    std::snprintf(text, sizeof text, "<%s>", static_cast<LPCSTR>(m_pSet->strName));
    SetDlgItemTextA(m_hWnd, IDC_SET_NAME, text);

    UpdateData(FALSE);
    m_pRulesPage->UpdatePage(false);
    m_pGeometryPage->UpdatePage(false);
    m_pSmallObjPage->UpdatePage(false);
    // The dialog's own set is shown but never editable; a zone's set always is.
    EnableControls(m_nZone != NoTargetZone);
    // The spotting-zones dialog names the set of the zone edited here, never the dialog's own.
    if (g_pSpottingZonesInterface != nullptr && m_nZone != NoTargetZone)
        g_pSpottingZonesInterface->SetParamSetName(m_pSet->strName);
}

void CTrapSettingsDlg::UpdateZoneCountLabels() {
    if (GetSafeHwnd() == nullptr)
        return;
    char text[kTextBuffer];
    const uint32_t count = m_pZoneStore == nullptr ? 0 : m_pZoneStore->GetTotalZoneCount();
    std::snprintf(text, sizeof text, LoadTrapString(IDS_AREA_ZONES),
                  static_cast<unsigned>(static_cast<uint16_t>(count)));
    SetDlgItemTextA(m_hWnd, IDC_ZONE_COUNT, text);
    SetDlgItemTextA(m_hWnd, IDC_GLOBAL_STATE, "");
    if (m_pZoneStore == nullptr || !m_pZoneStore->GetGlobalZonesAdded())
        return;
    const TrapZone* global = m_pZoneStore->GetZone(1, 0);
    const bool enabled = global != nullptr && global->bEnabled;
    SetDlgItemTextA(m_hWnd, IDC_GLOBAL_STATE,
                    LoadTrapString(enabled ? IDS_GLOBAL_ENABLED : IDS_GLOBAL_DISABLED));
}

void CTrapSettingsDlg::EnableControls(bool enable) {
    m_pRulesPage->EnableControls(enable);
    m_pGeometryPage->EnableControls(enable);
    m_pSmallObjPage->EnableControls(enable);
    for (int id : {IDC_ZONE_ENABLED, IDC_SET_MENU})
        if (CWnd* item = GetDlgItem(id))
            item->EnableWindow(enable ? TRUE : FALSE);
}

void CTrapSettingsDlg::OnParamValueChanged() {
    if (m_pSet->strName.Compare(m_strCustom) != 0) {
        m_pSet->strName = m_strCustom;
        RefreshFromTarget();
    }
    m_nRevertState = 0;
    SetActiveDocModified(1);
}

void CTrapSettingsDlg::SyncEnabledFromZone() {
    if (!TargetStillHeld())
        return;
    m_bEnabled = m_pZone->bEnabled;
    UpdateData(FALSE);
    RefreshFromTarget();
}

BOOL CTrapSettingsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_tabSheet.AddPage(LoadTrapString(IDS_TAB_TRAP_RULES), m_pRulesPage.get(), IDD_TRAP_RULES);
    m_tabSheet.AddPage(LoadTrapString(IDS_TAB_GEOMETRY), m_pGeometryPage.get(), IDD_TRAP_GEOMETRY);
    m_tabSheet.AddPage(LoadTrapString(IDS_TAB_SMALL_OBJECTS), m_pSmallObjPage.get(),
                       IDD_SMALL_OBJECTS);
    m_tabSheet.ShowPages();
    m_btnSetMenu.SetOwnerDraw(false);
    RefreshFromTarget();
    return TRUE;
}

void CTrapSettingsDlg::DoDataExchange(CDataExchange* exchange) {
    DDX_Control(exchange, IDC_SETTINGS_TABS, m_tabSheet);
    DDX_Control(exchange, IDC_SET_MENU, m_btnSetMenu);
    DDX_Check(exchange, IDC_ZONE_ENABLED, m_bEnabled);
}

BOOL CTrapSettingsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDC_SET_MENU:
            OnSetMenu();
            return TRUE;
        case IDC_ZONE_ENABLED:
            OnEnabledCheck();
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Enter is swallowed, so that it never ends the dialog or a page. Escape is the dialog's Cancel,
// as in the spotting zones dialog: in both modeless zone dialogs Escape closes the window the way
// its Cancel (or close box) does, from wherever in the dialog the focus is, a page's field or
// the tabs included (the pages leave Escape to this dialog). A control that asks for the key
// keeps it.
BOOL CTrapSettingsDlg::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN)
        return TRUE;
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE &&
        (::SendMessageA(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg)) &
         DLGC_WANTMESSAGE) == 0) {
        CancelFromKeyboard();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

// As a click on Cancel does, the focus moves to the button first, so that the entry being edited
// gets its check: one that holds no number, or a number out of range, is refused with its box
// and keeps the focus, and the dialog stays open.
void CTrapSettingsDlg::CancelFromKeyboard() {
    CWnd* cancel = GetDlgItem(IDCANCEL);
    if (cancel == nullptr)
        return;
    cancel->SetFocus();
    if (::GetFocus() != cancel->GetSafeHwnd())
        return;
    OnCancel();
}

void CTrapSettingsDlg::OnEnabledCheck() {
    UpdateData(TRUE);
    if (!TargetStillHeld())
        return;
    // A switch the undo list cannot take is not made: the box shows the zone's flag again.
    if (m_nZone != NoTargetZone &&
        !SetZoneEnabledWithUndo(m_bEnabled ? UndoEnableTrapZones : UndoDisableTrapZones, m_nPage,
                                m_nZone)) {
        m_bEnabled = m_pZone->bEnabled;
        UpdateData(FALSE);
        return;
    }
    ApplyEnabled(static_cast<uint16_t>(m_bEnabled));
    if (m_nZone == 0)
        RefreshFromTarget();
    InvalidateActivePageView();
    if (g_pSpottingZonesInterface != nullptr)
        g_pSpottingZonesInterface->RefreshPageList();
}

void CTrapSettingsDlg::ApplyEnabled(uint16_t enabled) {
    m_pZone->bEnabled = enabled;
    if (m_nZone == 0 && m_pZoneStore != nullptr)
        m_pZoneStore->SetGlobalZonesEnabled(enabled);
}

bool CTrapSettingsDlg::TargetStillHeld() const {
    if (m_nZone == NoTargetZone)
        return true;
    // The store is looked at only while an open document owns it.
    for (const auto& [view, data] : g_DocTrapData)
        if (data->pZones.get() == m_pZoneStore)
            return m_pZoneStore->GetZone(m_nPage, m_nZone) == m_pZone &&
                   data->pParamSets != nullptr && data->pParamSets->Get(m_nPage, m_nZone) == m_pSet;
    return false;
}

void CTrapSettingsDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    if (TargetStillHeld()) {
        CTrapSettingsPage* const pages[] = {m_pRulesPage.get(), m_pGeometryPage.get(),
                                            m_pSmallObjPage.get()};
        const auto end = std::end(pages);
        const auto failed = std::find_if(std::begin(pages), end, [](CTrapSettingsPage* page) {
            return !page->UpdatePage(true);
        });
        if (failed != end) {
            // The entry that failed has the focus; its page (when the focus is not on one, the
            // page that failed) is brought to the front, and the dialog stays.
            const HWND focus = ::GetFocus();
            const auto holder = std::find_if(std::begin(pages), end, [&](CTrapSettingsPage* page) {
                return focus != nullptr && ::IsChild(page->GetSafeHwnd(), focus);
            });
            m_tabSheet.ShowPage(static_cast<int32_t>((holder != end ? holder : failed) - pages));
            return;
        }
    }
    g_bTrapSettingsShown = 0;
    EndDialog(IDOK);
    Close();
}

// Cancel takes back what this dialog edited, the parameter set and the enable flag, and
// nothing else: the zone's rectangle belongs to the page view, where the operator may have
// moved or resized it meanwhile with an undo step of its own.
void CTrapSettingsDlg::OnCancel() {
    EndDialog(IDCANCEL);
    if (TargetStillHeld()) {
        CopyTrapParamSet(*m_pSet, m_entrySet);
        RestoreEntryEnabled();
    }
    g_bTrapSettingsShown = 0;
    Close();
}

void CTrapSettingsDlg::RestoreEntryEnabled() {
    m_bEnabled = m_bEntryEnabled;
    if (m_pZone->bEnabled == m_bEntryEnabled)
        return;
    // Each switch of the check box went on the undo list; putting the flag back is one more
    // step, so that undo and redo keep matching what the zone shows. A step the undo list
    // cannot take is not made: the flag stays as the operator last set it.
    if (m_nZone != NoTargetZone &&
        !SetZoneEnabledWithUndo(m_bEntryEnabled ? UndoEnableTrapZones : UndoDisableTrapZones,
                                m_nPage, m_nZone)) {
        m_bEnabled = m_pZone->bEnabled;
        return;
    }
    ApplyEnabled(m_bEntryEnabled);
    InvalidateActivePageView();
    // As after a click on the check box: the spotting list shows the zone's flag and offers
    // the switch that applies.
    if (g_pSpottingZonesInterface != nullptr)
        g_pSpottingZonesInterface->RefreshPageList();
}

void CTrapSettingsDlg::Close() {
    ForgetTrapSettingsDlg(this);
    DestroyWindow();
}

void CTrapSettingsDlg::PostNcDestroy() {
    ForgetTrapSettingsDlg(this);
    delete this;
}

void CTrapSettingsDlg::ReleaseTarget(TrapZoneStore* store) {
    if (m_pZoneStore == store && TargetStillHeld())
        return;
    SetTarget(0, NoTargetZone, store, nullptr);
    RefreshFromTarget();
}
