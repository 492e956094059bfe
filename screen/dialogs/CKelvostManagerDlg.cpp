/*
 * A modal screen manager for the active document view. The constructor copies the document's
 * entries into pWorkingList, and every edit goes to that copy. Selecting a row in the entry list
 * copies the entry with that name into entryCurrent; ShowCurrentEntry then refills the screen
 * rows, curve combos, info labels and buttons, and selects the entry's objects in the view.
 * OnApply folds the rows and curves into entryCurrent and then the working list. It rewrites every
 * halftone from the old list to the new, and replaces the document's list only after that
 * succeeds. The destructor clears the view's object selection.
 */
#include "CKelvostManagerDlg.h"

#include "CEditGroupDlg.h"
#include "EnglishMessageBox.h"
#include "GuardedHostCall.h"
#include "HalftoneWriter.h"
#include "ManagerDialogIds.h"
#include "ObjectDescriptions.h"
#include "PdeSelectionServer.h"
#include "ScreenDocData.h"
#include "ScreenStrings.h"

namespace {

constexpr int kManagerWidths[kScreenColumns] = {0, 95, 130, 65, 80, 65, 120, 105, 105};
// The order is calibration, tone, intended press, actual press; it matches m_curves and the
// pointer arrays in FillParamList and OnApply.
constexpr int kCurveIds[4] = {IDC_CALIBRATION_CURVE, IDC_TONE_CURVE, IDC_INTENDED_PRESS_CURVE,
                              IDC_ACTUAL_PRESS_CURVE};

// Null when the view has no document data: the constructor then starts with an empty working list,
// and OnApply treats it as failure.
CObjectGroupList* DocumentList(HostDocView view) {
    ScreenDocData* data = FindScreenDocData(view);
    return data != nullptr ? data->pObjectList.get() : nullptr;
}

} // namespace

// The view is the active one, not one passed in; ShowKelvostManagerDlg ignores its argument.
CKelvostManagerDlg::CKelvostManagerDlg(CWnd* parent)
    : CDialog(IDD_KELVOST_MANAGER, parent), m_rows(*this, m_paramList, m_cellCombo),
      hDocView(HostAcroViewGetActiveDocView()),
      pWorkingList(std::make_unique<CObjectGroupList>(hDocView)) {
    // Entries are added one by one so the working list is separate from the document's; the
    // document's list changes only in OnApply.
    if (const CObjectGroupList* list = DocumentList(hDocView))
        for (const ObjectGroupEntry& entry : list->GetEntries())
            pWorkingList->AddEntry(entry);
    // The handler captures this, so it is valid only while the dialog exists.
    OnMessage(WM_CELL_DOT_TYPE_CHOSEN, [this](WPARAM wParam, LPARAM lParam) {
        return m_rows.OnShapeChanged(wParam, lParam);
    });
}

CKelvostManagerDlg::~CKelvostManagerDlg() {
    // No view was active when the dialog was built, so there is no selection to clear.
    if (hDocView != nullptr)
        ClearPdeSelectionOf(hDocView);
}

void CKelvostManagerDlg::DoDataExchange(CDataExchange* exchange) {
    DDX_Control(exchange, IDC_ENTRY_LIST, m_entryList);
    DDX_Control(exchange, IDC_SCREEN_LIST, m_paramList);
    for (int i = 0; i < 4; ++i)
        DDX_Control(exchange, kCurveIds[i], m_curves[i]);
    DDX_Control(exchange, IDC_INFO_FRAME, m_infoGroup);
}

BOOL CKelvostManagerDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // CDialog::OnInitDialog has already run DoDataExchange and attached m_paramList, so the combo
    // can be created inside it.
    m_cellCombo.CreateInList(&m_paramList,
                             WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST,
                             IDC_CELL_COMBO);
    m_rows.InitColumns(kManagerWidths);
    m_rows.InitCurves(hDocView, &m_curves[0], &m_curves[1], &m_curves[2], &m_curves[3]);
    InitEntryList();
    return TRUE;
}

BOOL CKelvostManagerDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDC_MANAGER_EDIT:
            OnEdit();
            return TRUE;
        case IDC_DELETE_ENTRY:
            OnDelete();
            return TRUE;
        case IDC_MANAGER_APPLY:
            OnApply();
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CKelvostManagerDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header == nullptr)
        return CDialog::OnNotify(wParam, lParam, result);
    // For WM_NOTIFY the wParam carries the control id, so the two lists are told apart by it.
    if (wParam == IDC_ENTRY_LIST && header->code == LVN_ITEMCHANGED) {
        OnEntryChanged(reinterpret_cast<const NMLISTVIEW*>(lParam));
        *result = 0;
        return TRUE;
    }
    // Other screen list notifications go to the row list; those it does not handle fall through to
    // the base.
    if (wParam == IDC_SCREEN_LIST && m_rows.OnListNotify(lParam, result))
        return TRUE;
    return CDialog::OnNotify(wParam, lParam, result);
}

BOOL CKelvostManagerDlg::PreTranslateMessage(MSG* msg) {
    // A key the row list reports is swallowed before the dialog's own handling can end the dialog.
    if (ScreenRowList::IsDialogEndingKey(msg))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

void CKelvostManagerDlg::OnEntryChanged(const NMLISTVIEW* change) {
    // Item changes that carry no state bits, such as text changes, are ignored.
    if (change->uNewState == 0 && change->uOldState == 0)
        return;
    // When selection moves, the old row's deselection clears the name and the new row's selection
    // then takes its entry, so the last notification decides what shows.
    if (change->uNewState & LVIS_SELECTED)
        TakeEntryOfRow(change->iItem);
    else
        entryCurrent.strName.clear();
    ShowCurrentEntry();
}

void CKelvostManagerDlg::TakeEntryOfRow(int row) {
    // Column 1 holds the entry name, as FillEntryList writes it.
    const std::string name = static_cast<const char*>(m_entryList.GetItemText(row, 1));
    const ObjectGroupEntry* found = pWorkingList->FindEntry(name);
    // A copy is taken, so edits stay in entryCurrent until OnApply stores them; a name missing
    // from the working list yields an empty entry.
    entryCurrent = found != nullptr ? *found : ObjectGroupEntry{};
}

void CKelvostManagerDlg::ShowCurrentEntry() {
    FillParamList(entryCurrent);
    ShowEntryInfo(entryCurrent);
    UpdateButtons();
    SelectEntryObjectsInView(entryCurrent);
}

void CKelvostManagerDlg::FillParamList(const ObjectGroupEntry& entry) {
    m_paramList.DeleteAllItems();
    // A cell edited in the rows shown before is not checked against these rows.
    m_rows.lastRow = m_rows.lastCol = -1;
    for (CComboBox& combo : m_curves)
        combo.SetCurSel(0);
    // With nothing chosen the rows stay empty and every curve combo shows its first item.
    if (entry.strName.empty())
        return;
    for (const SeparationScreen& screen : entry.vecSeparations)
        m_rows.AppendRow(screen);
    const std::string* stored[4] = {&entry.strCalibrationCurve, &entry.strToneCurve,
                                    &entry.strIntendedPressCurve, &entry.strActualPressCurve};
    // The actual press takes the last equal item, the others the first.
    for (int i = 0; i < 4; ++i) {
        ScreenRowList::SelectCurve(m_curves[i], *stored[i], kCurveIds[i] == IDC_ACTUAL_PRESS_CURVE);
        // A curve the server does not offer now (the file was screened with another one)
        // stays as written: the editable combo shows its name, which "Apply" stores again.
        if (!stored[i]->empty() && m_curves[i].FindStringExact(-1, stored[i]->c_str()) < 0)
            m_curves[i].SetWindowText(stored[i]->c_str());
    }
}

void CKelvostManagerDlg::ShowEntryInfo(const ObjectGroupEntry& entry) {
    // All four info fields are cleared first so a previous entry's text never lingers.
    for (int id : {IDC_INFO_LABEL1, IDC_INFO_VALUE1, IDC_INFO_LABEL2, IDC_INFO_VALUE2})
        ::SetDlgItemTextA(GetSafeHwnd(), id, "");
    if (entry.strName.empty())
        return;
    if (entry.bIsGroup) {
        ::SetDlgItemTextA(GetSafeHwnd(), IDC_INFO_LABEL1, LoadScreenString(IDS_OBJECT_GROUP));
        return;
    }
    ::SetDlgItemTextA(GetSafeHwnd(), IDC_INFO_LABEL1, LoadScreenString(IDS_TYPE) + ":");
    // The kind shown is that of the first object path only.
    if (!entry.vecObjectPaths.empty())
        ::SetDlgItemTextA(
            GetSafeHwnd(), IDC_INFO_VALUE1,
            ElementTypeText(ElementTypeAt(hDocView, entry.vecObjectPaths[0])).c_str());
}

void CKelvostManagerDlg::SelectEntryObjectsInView(const ObjectGroupEntry& entry) {
    // An empty name passes no paths, so nothing in the view stays selected.
    PickObjectsInView(hDocView,
                      entry.strName.empty() ? std::vector<ObjectPath>{} : entry.vecObjectPaths);
}

void CKelvostManagerDlg::UpdateButtons() {
    const int row = SelectedRow();
    // Edit stays disabled for rows whose kind column shows the object text; only other kinds can
    // be edited.
    GetDlgItem(IDC_DELETE_ENTRY)->EnableWindow(row >= 0);
    GetDlgItem(IDC_MANAGER_EDIT)
        ->EnableWindow(row >= 0 && m_entryList.GetItemText(row, 2) != LoadScreenString(IDS_OBJECT));
}

int CKelvostManagerDlg::SelectedRow() const {
    // Answers -1 when no row is selected.
    return m_entryList.GetNextItem(-1, LVNI_SELECTED);
}

void CKelvostManagerDlg::SelectRow(int row) {
    // Setting the selected state raises an item-changed notification, which reaches OnEntryChanged
    // and takes that row's entry.
    m_entryList.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CKelvostManagerDlg::OnDelete() {
    CString question;
    question.Format(LoadScreenString(IDS_SURE_TO_DELETE), entryCurrent.strName.c_str());
    if (ShowEnglishMessageBox(this, question, LoadScreenString(IDS_NOTE_CAPTION), MB_OKCANCEL) !=
        IDOK)
        return;
    const int row = SelectedRow();
    // Only the working copy loses the entry; the document keeps it until Apply.
    pWorkingList->RemoveEntry(entryCurrent.strName);
    if (row >= 0)
        m_entryList.DeleteItem(row);
    entryCurrent.strName.clear();
    // For example, with 3 rows, deleting row 2 leaves 2 rows, so row 1 is selected; deleting the
    // only row gives -1 and nothing is selected.
    const int next = row < m_entryList.GetItemCount() ? row : row - 1;
    if (next >= 0)
        SelectRow(next);
    // With no row left, the cleared name shows an empty view.
    ShowCurrentEntry();
}

void CKelvostManagerDlg::OnEdit() {
    CEditGroupDlg dialog(nullptr, hDocView, &entryCurrent, this);
    dialog.DoModal();
}

bool CKelvostManagerDlg::OnApply() {
    // A failed row check returns before anything in the entry or the document is touched.
    if (!m_rows.ValidateRows())
        return false;
    // The order matches kCurveIds, so combo i is read into curve i.
    std::string* curves[4] = {&entryCurrent.strCalibrationCurve, &entryCurrent.strToneCurve,
                              &entryCurrent.strIntendedPressCurve,
                              &entryCurrent.strActualPressCurve};
    for (int i = 0; i < 4; ++i) {
        CString text;
        m_curves[i].GetWindowText(text);
        *curves[i] = static_cast<const char*>(text);
    }
    // The entry's separations are replaced by the rows now in the list.
    entryCurrent.vecSeparations.clear();
    m_rows.ReadScreenRows(entryCurrent.vecSeparations);
    CObjectGroupList* docList = DocumentList(hDocView);
    if (docList == nullptr)
        return false;
    // With nothing selected there is no entry to update, but the working list is still written
    // below.
    if (!entryCurrent.strName.empty())
        pWorkingList->UpdateEntry(entryCurrent);
    // The document's list changes only once every halftone was written: when the host fails
    // on the way, the operator is told, the document gets its former screens back and keeps
    // its list, and the dialog stays open.
    const std::vector<ObjectGroupEntry> former = docList->GetEntries();
    const std::vector<ObjectGroupEntry> wanted = pWorkingList->GetEntries();
    // The halftones go from the document's current entries to the wanted ones. On failure, the
    // reverse call with a silent handler restores the former screens, and the document's list is
    // left as it was.
    if (!GuardedHostCallWithAlert([&] { RewriteScreens(former, wanted); })) {
        GuardedHostCall([&] { RewriteScreens(wanted, former); }, [](int32_t) {});
        return false;
    }
    // Reached only after every halftone was written, so the list and the pages agree.
    docList->RemoveAllEntries();
    for (const ObjectGroupEntry& entry : wanted)
        docList->AddEntry(entry);
    return true;
}

void CKelvostManagerDlg::RewriteScreens(const std::vector<ObjectGroupEntry>& from,
                                        const std::vector<ObjectGroupEntry>& to) {
    // Every old entry's objects are reset before any new screens are written, so an object no
    // longer in an entry keeps no old screen.
    for (const ObjectGroupEntry& entry : from)
        ResetScreensOfObjects(hDocView, entry.vecObjectPaths);
    for (const ObjectGroupEntry& entry : to)
        ApplyScreensToObjects(hDocView, entry.vecObjectPaths, entry);
}

void CKelvostManagerDlg::OnOK() {
    // The dialog stays open when the check or the write failed.
    if (OnApply())
        EndDialog(IDOK);
}

void CKelvostManagerDlg::OnCancel() {
    // The working list is dropped with the dialog, so changes not applied never reach the
    // document.
    EndDialog(IDCANCEL);
}

void ShowKelvostManagerDlg(HostDocView /*view*/) {
    CKelvostManagerDlg dialog(nullptr);
    dialog.DoModal();
}
