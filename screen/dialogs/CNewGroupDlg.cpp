/*
 * Names a new group made of the members selected in the edit-group dialog and prepares its
 * screens. OnInitDialog proposes the first free "GroupN" and ticks the inherit box. OnOK refuses
 * an empty name or one already used in the manager's working list or the owner's new groups. It
 * then writes the name into the caller's entry and either keeps the entry's rows, dropping unused
 * spot rows unless spots use the default, or replaces them with the colour mode's default rows.
 * The owner's selected members are removed before the dialog ends, and Cancel only empties the
 * entry's name.
 */
#include "CNewGroupDlg.h"

#include "CEditGroupDlg.h"
#include "CKelvostManagerDlg.h"
#include "EnglishMessageBox.h"
#include "ManagerDialogIds.h"
#include "ObjectColorants.h"
#include "ScreenCatalogue.h"
#include "ScreenDocData.h"
#include "ScreenRowList.h"
#include "ScreenStrings.h"

#include <unordered_set>

CNewGroupDlg::CNewGroupDlg(CWnd* parent, HostDocView view, ObjectGroupEntry* entry,
                           CEditGroupDlg* owner)
    : CDialog(IDD_NEW_GROUP, parent), hDocView(view), pEntry(entry), pOwner(owner) {}

void CNewGroupDlg::DoDataExchange(CDataExchange* exchange) {
    DDX_Control(exchange, IDC_GROUP_NAME, m_nameEdit);
    DDX_Control(exchange, IDC_INHERITS, m_inherits);
}

BOOL CNewGroupDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    std::string name;
    // Numbering starts at 1.
    ProposeGroupName(name, 1);
    m_nameEdit.SetWindowText(name.c_str());
    m_inherits.SetCheck(BST_CHECKED);
    return TRUE;
}

BOOL CNewGroupDlg::PreTranslateMessage(MSG* msg) {
    if (ScreenRowList::IsDialogEndingKey(msg))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

void CNewGroupDlg::ProposeGroupName(std::string& out, int32_t start) const {
    // The document's names, and those "Ok" refuses: the manager's working list, which may hold
    // groups not yet applied to the document, and the owner's new groups.
    std::unordered_set<std::string> avoid;
    // A document without screen data adds no names, but the owner is dereferenced unconditionally,
    // so a run needs one.
    if (const ScreenDocData* data = FindScreenDocData(hDocView))
        for (const ObjectGroupEntry& entry : data->pObjectList->GetEntries())
            avoid.insert(entry.strName);
    for (const ObjectGroupEntry& entry : pOwner->Owner()->WorkingList()->GetEntries())
        avoid.insert(entry.strName);
    for (const ObjectGroupEntry& group : pOwner->NewGroups())
        avoid.insert(group.strName);
    // The smallest free number from start, as a search instead of a recursion.
    for (int32_t n = start;; ++n) {
        out = "Group" + std::to_string(n);
        if (avoid.count(out) == 0)
            return;
    }
}

// The document's own list is not consulted here, so OnOK can accept a name that ProposeGroupName
// would avoid.
bool CNewGroupDlg::NameIsTaken(const std::string& name) const {
    for (const ObjectGroupEntry& entry : pOwner->Owner()->WorkingList()->GetEntries())
        if (entry.strName == name)
            return true;
    for (const ObjectGroupEntry& group : pOwner->NewGroups())
        if (group.strName == name)
            return true;
    return false;
}

void CNewGroupDlg::OnOK() {
    CString text;
    m_nameEdit.GetWindowText(text);
    const std::string name = static_cast<const char*>(text);
    // An empty name is refused with a note, and the entry is left as it was.
    if (name.empty()) {
        ShowEnglishMessageBox(this, LoadScreenString(IDS_GROUP_NAME_EMPTY),
                              LoadScreenString(IDS_NOTE_CAPTION), MB_OK);
        return;
    }
    if (NameIsTaken(name)) {
        // The taken-name message is shown without a caption.
        ShowEnglishMessageBox(this, LoadScreenString(IDS_GROUP_NAME_USED), nullptr, MB_OK);
        return;
    }
    // The name is written only after both checks pass.
    pEntry->strName = name;
    // An unticked inherit box replaces the rows, the flag and the curves with the mode's defaults;
    // a ticked one keeps the edited group's screens and trims spot rows only when spots do not use
    // the default.
    if (m_inherits.GetCheck() != BST_CHECKED)
        BuildDefaultSeparations(pEntry);
    else if (pEntry->bIsSpotUseDefault == 0)
        DropUnusedSpotRows(hDocView, *pEntry);
    // The members leave the owner's selection before the dialog ends.
    pOwner->RemoveSelectedMembers();
    EndDialog(IDOK);
}

void CNewGroupDlg::OnCancel() {
    // Only the name is cleared; the rows and paths stay as the caller gave them.
    pEntry->strName.clear();
    EndDialog(IDCANCEL);
}

void CNewGroupDlg::BuildDefaultSeparations(ObjectGroupEntry* entry) const {
    entry->bIsSpotUseDefault = 0;
    entry->vecSeparations.clear();
    const ScreenDocData* data = FindScreenDocData(hDocView);
    // Without screen data the mode falls back to CMYK, so the HiFi branch, which reads data, is
    // reached only when data is present.
    const int mode = data != nullptr ? data->nColorMode : ColorModeCMYK;
    std::vector<std::pair<CString, const char*>> rows;
    if (mode == ColorModeGray) {
        rows = {{"Gray", "45.0"}};
    } else if (mode == ColorModeHiFi) {
        // One row per HiFi colorant of the document, each at angle 75.0; a document with no HiFi
        // colours gets no process rows. Example for Gray mode: the rows are Gray at 45.0, then the
        // members' spots, then Default at 75.0.
        for (const std::string& name : data->vecHiFiColors)
            rows.emplace_back(name.c_str(), "75.0");
    } else {
        // Any other mode is taken as CMYK.
        rows = {{LoadScreenString(IDS_CYAN), "15.0"},
                {LoadScreenString(IDS_MAGENTA), "45.0"},
                {LoadScreenString(IDS_YELLOW), "90.0"},
                {LoadScreenString(IDS_BLACK), "75.0"}};
    }
    // Every process row and the Default row get the localized round shape and the fixed values 175
    // and 1024.
    const std::string round = static_cast<const char*>(LoadScreenString(IDS_ROUND));
    // The dot sizes are left unset ("--"): an empty field would be written as a size of 0.
    for (const auto& [name, angle] : rows)
        entry->vecSeparations.push_back({static_cast<const char*>(name), round, angle, "175",
                                         "1024", kNotSet, kNotSet, kNotSet});
    ColorantList spots;
    // The members' spot colorants follow the process rows, each as a fresh row.
    for (const ObjectPath& path : entry->vecObjectPaths)
        CollectElementColorants(hDocView, path, spots);
    for (const std::string& spot : spots)
        entry->vecSeparations.push_back(FreshScreenRow(spot));
    // The Default row is last, which is where BuildRows in the settings window looks for the
    // default screen (stored.back()).
    entry->vecSeparations.push_back({static_cast<const char*>(LoadScreenString(IDS_DEFAULT)), round,
                                     "75.0", "175", "1024", kNotSet, kNotSet, kNotSet});
    // Every curve starts as "None".
    for (std::string* curve : {&entry->strCalibrationCurve, &entry->strToneCurve,
                               &entry->strIntendedPressCurve, &entry->strActualPressCurve})
        *curve = "None";
}
