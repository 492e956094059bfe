// The rows of the ink settings dialog: filled from the ink set, refilled from an ink-set file
// or the custom set, reordered by the operator and written back on OK.
#include "CInkSettingsDlg.h"

#include "CIni.h"
#include "ComboTextExchange.h"
#include "DecimalText.h"
#include "FolderFiles.h"
#include "InkAndPreferencesIds.h"
#include "InkFileSection.h"
#include "InkTypeDisplayNames.h"
#include "TrapRefresh.h"
#include "TrapSettingsFolder.h"
#include "TrapStrings.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// Each swatch is a square bitmap of this size, and the image list is created for the same size.
constexpr int kSwatchSize = 16;
constexpr COLORREF kTransparent = RGB(255, 255, 255);
// White is the image list's transparent colour, so a white ink is drawn just off white.
constexpr COLORREF kWhiteInk = RGB(254, 254, 254);

// The inks in the order of the colorants; inks the order does not name follow in their own.
std::vector<std::unique_ptr<InkEntry>> InListOrder(std::vector<std::unique_ptr<InkEntry>> inks,
                                                   const std::vector<HostAtom>& order) {
    std::vector<std::unique_ptr<InkEntry>> ordered;
    // Example: inks A, B, C with the order C, A give C, A, B. A moved entry is left null, so an
    // atom named twice finds no second match, and an atom that no ink has adds nothing.
    for (HostAtom atom : order)
        for (auto& ink : inks)
            if (ink != nullptr && ink->atom == atom) {
                ordered.push_back(std::move(ink));
                break;
            }
    // The entries that are still non-null are the inks the order did not name, appended in their
    // original order.
    for (auto& ink : inks)
        if (ink != nullptr)
            ordered.push_back(std::move(ink));
    return ordered;
}

} // namespace

CString CInkSettingsDlg::DensityText(float density) {
    char text[32];
    // Three decimals, so 0.25 shows as 0.250; OK reads the text back with atof, so the set
    // receives the rounded densities.
    std::snprintf(text, sizeof text, "%.3f", PlainZero(density));
    return text;
}

void CInkSettingsDlg::FillInkList() {
    m_listInks.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_listInks.InsertColumn(0, LoadTrapString(IDS_COLUMN_COLOR), LVCFMT_LEFT, 200);
    m_listInks.InsertColumn(1, LoadTrapString(IDS_COLUMN_DENSITY), LVCFMT_CENTER, 40);
    m_listInks.InsertColumn(2, LoadTrapString(IDS_COLUMN_TYPE), LVCFMT_CENTER, 80);
    m_imageList.Create(kSwatchSize, kSwatchSize, ILC_COLOR24 | ILC_MASK, m_pInkSet->GetCount(), 1);
    m_listInks.SetImageList(&m_imageList, LVSIL_SMALL);
    int row = 0;
    for (const auto& ink : m_pInkSet->inks) {
        // Inks with a non-zero spot policy get no row, so row numbers count only the shown inks
        // and differ from their indices in the set.
        if (ink->nSpotPolicy != 0)
            continue;
        const int image = AddSwatch(ink->rgb);
        m_listInks.InsertItem(row, HostCoreAtomToString(ink->atom), image);
        m_listInks.SetItemText(row, 1, DensityText(ink->fDensity));
        m_listInks.SetItemText(row, 2, InkTypeDisplayName(ink->nInkType));
        ++row;
    }
}

int CInkSettingsDlg::AddSwatch(uint32_t rgb) {
    CBitmap bitmap;
    // The resource only supplies a bitmap of the right format, and all its pixels are overwritten
    // below. When it fails to load, the row gets image -1.
    if (!bitmap.LoadBitmap(IDB_INK_SWATCH))
        return -1;
    const COLORREF colour = rgb == kTransparent ? kWhiteInk : static_cast<COLORREF>(rgb);
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap* old = memory.SelectObject(&bitmap);
    for (int y = 0; y < kSwatchSize; ++y)
        for (int x = 0; x < kSwatchSize; ++x) {
            // This gives a one-pixel black border around a 14 by 14 fill of the ink colour.
            const bool border = x == 0 || y == 0 || x == kSwatchSize - 1 || y == kSwatchSize - 1;
            memory.SetPixel(x, y, border ? RGB(0, 0, 0) : colour);
        }
    // The bitmap is taken back out of the memory DC before the image list copies it. White pixels
    // become the transparent mask.
    memory.SelectObject(old);
    return m_imageList.Add(&bitmap, kTransparent);
}

void CInkSettingsDlg::ResetInkSetCombo() {
    m_comboInkSet.ResetContent();
    for (const CString& name : ListFolderFiles(GetTrapSettingsFolder(), "*.ink"))
        m_comboInkSet.AddString(name);
    // The entries are the ink-set file names, and the current set's name is then chosen among
    // them.
    ChooseComboEntry(m_comboInkSet, m_strInkSetName);
}

void CInkSettingsDlg::MoveSelectedInk(int step) {
    const int row = FirstSelectedRow();
    // Both the selected row and its neighbour in the step's direction must be spot inks, so a spot
    // ink never crosses into the process inks.
    if (row < 0 || !IsSpotRow(row) || !IsSpotRow(row + step))
        return;
    // The lower row is always passed first: Up from row 5 swaps rows 4 and 5, and Down from row 5
    // swaps rows 5 and 6.
    SwapInkRows(step < 0 ? row - 1 : row, step < 0 ? row : row + 1);
    // The selection follows the moved ink. Selecting the new row notifies OnInkSelected, which
    // refreshes the editors and the Up and Down buttons.
    m_listInks.SetItemState(row + step, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_listInks.SetFocus();
}

void CInkSettingsDlg::SwapInkRows(int first, int second) {
    // Only texts and images move between the rows; item states stay with the row positions.
    for (int column = 0; column < 3; ++column) {
        const CString text = m_listInks.GetItemText(first, column);
        m_listInks.SetItemText(first, column, m_listInks.GetItemText(second, column));
        m_listInks.SetItemText(second, column, text);
    }
    LVITEMA items[2]{};
    for (int i = 0; i < 2; ++i) {
        items[i].mask = LVIF_IMAGE;
        items[i].iItem = i == 0 ? first : second;
        m_listInks.GetItem(&items[i]);
    }
    std::swap(items[0].iImage, items[1].iImage);
    m_listInks.SetItem(&items[0]);
    m_listInks.SetItem(&items[1]);
    m_listInks.RedrawItems(first, second);
}

void CInkSettingsDlg::OnInkSetChange() {
    UpdateData(TRUE);
    // The exchange reads the name from the combo. Custom takes the custom set's values, and any
    // other name loads an ink-set file.
    if (m_strInkSetName == m_strCustom)
        ShowCustomInks();
    else
        ShowInkFile(m_strInkSetName);
    const int row = FirstSelectedRow();
    // The editors follow the new values of the selected row; with no selection they keep their own
    // values.
    if (row >= 0)
        ShowInkInEditors(row);
    UpdateData(FALSE);
}

void CInkSettingsDlg::ShowInkFile(const CString& name) {
    // A name that IsSettingsFileName rejects changes nothing.
    if (!IsSettingsFileName(name))
        return;
    // A missing file has no sections: every row keeps its values.
    const CIni ini(GetTrapSettingsFolder() + name);
    for (int row = 0; row < m_listInks.GetItemCount(); ++row) {
        const CString colorant = m_listInks.GetItemText(row, 0);
        // Rows are matched to file sections by colorant name.
        if (!ini.HasSection(colorant))
            continue;
        if (const std::optional<InkFileDensity> density = ReadInkFileDensity(ini, colorant))
            m_listInks.SetItemText(row, 1, density->text.c_str());
        // Within a found section the type is always rewritten. The density is rewritten only when
        // ReadInkFileDensity yields one, and it keeps the file's own text.
        m_listInks.SetItemText(row, 2, InkTypeDisplayName(ReadInkFileType(ini, colorant)));
    }
}

std::vector<CString> CInkSettingsDlg::RowTexts() const {
    std::vector<CString> texts;
    // There are three strings per row in column order, so two rows give six entries, and comparing
    // two such vectors compares every cell.
    for (int row = 0; row < m_listInks.GetItemCount(); ++row)
        for (int column = 0; column < 3; ++column)
            texts.push_back(m_listInks.GetItemText(row, column));
    return texts;
}

void CInkSettingsDlg::ShowCustomInks() {
    for (int row = 0; row < m_listInks.GetItemCount(); ++row) {
        const InkEntry* ink =
            m_pCustomInkSet->FindInk(HostCoreAtomFromString(m_listInks.GetItemText(row, 0)));
        // A colorant that the custom set lacks keeps its current values.
        if (ink == nullptr)
            continue;
        m_listInks.SetItemText(row, 1, DensityText(ink->fDensity));
        m_listInks.SetItemText(row, 2, InkTypeDisplayName(ink->nInkType));
    }
}

void CInkSettingsDlg::OnOK() {
    // A failed read returns before anything is moved, leaving the set as it was and the dialog
    // open.
    if (!UpdateData(TRUE))
        return;
    // The shown inks take the list's order in the places the shown inks held; each keeps its
    // own record, so its CMYK equivalent and spot policy go with it.
    std::vector<size_t> slots;
    std::vector<std::unique_ptr<InkEntry>> shown;
    // Example: inks A (shown), X (spot policy 1) and B (shown) give slots 0 and 2. With the list
    // reading B, A, the set becomes B, X, A, and X keeps its place.
    for (size_t i = 0; i < m_pInkSet->inks.size(); ++i)
        if (m_pInkSet->inks[i]->nSpotPolicy == 0) {
            slots.push_back(i);
            shown.push_back(std::move(m_pInkSet->inks[i]));
        }
    std::vector<HostAtom> order;
    for (int row = 0; row < m_listInks.GetItemCount(); ++row)
        order.push_back(HostCoreAtomFromString(m_listInks.GetItemText(row, 0)));
    // InListOrder returns every shown ink once, so shown has one entry per slot.
    shown = InListOrder(std::move(shown), order);
    for (size_t k = 0; k < slots.size(); ++k) {
        m_pInkSet->inks[slots[k]] = std::move(shown[k]);
        InkEntry& ink = *m_pInkSet->inks[slots[k]];
        const int row = static_cast<int>(k);
        // Slot k pairs with row k; an ink that the list does not hold at that row keeps its
        // values.
        if (k >= order.size() || order[k] != ink.atom)
            continue;
        // The swatch colour is refreshed from the set, and the density and type are read back from
        // the row's texts.
        ink.rgb = m_pInkSet->GetColor(ink.atom);
        ink.fDensity = static_cast<float>(std::atof(m_listInks.GetItemText(row, 1)));
        ink.nInkType = InkTypeFromDisplayName(m_listInks.GetItemText(row, 2));
    }
    // Any change the operator made is a change of the document, whichever set is chosen.
    const bool changed =
        m_strInkSetName != m_strInkSetNameAtOpening || RowTexts() != m_rowsAtOpening;
    // The set takes the chosen name even when nothing else changed.
    m_pInkSet->SetName(m_strInkSetName);
    // The document is marked modified only on a real change, and only when there is a document.
    if (changed && m_document != nullptr)
        RestoreDocModified(m_document, 1);
    // With Custom chosen, the custom set receives a copy of the current set once its name and rows
    // are written.
    if (m_strInkSetName == m_strCustom)
        m_pCustomInkSet->Assign(*m_pInkSet);
    CDialog::OnOK();
}

void ShowInkSettingsDlg(HostDocument document, InkSet* current, InkSet* custom) {
    // Without both sets no dialog is shown.
    if (current == nullptr || custom == nullptr)
        return;
    CInkSettingsDlg dialog(nullptr, document, current, custom);
    dialog.DoModal();
}
