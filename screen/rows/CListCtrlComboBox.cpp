#include "CListCtrlComboBox.h"

#include "ScreenCatalogue.h"

#include <cstring>

namespace {

// The dot-size pair of each ruling of the second-order FM dot type: highlights, shadows.
struct RulingDotSizes {
    int ruling;
    const char* highlights;
    const char* shadows;
};
constexpr RulingDotSizes kRulingDotSizes[] = {
    {1, "10.0", "20.0"}, {2, "15.0", "20.0"}, {3, "20.0", "20.0"},
    {4, "25.0", "28.0"}, {5, "26.0", "32.0"},
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The ruling code of an English or Chinese ruling name; 0 for any other text.
int RulingOf(const CString& text) {
    const int code = RulingCodeFromName(text);
    // Any other text reads as the default ruling "Fine".
    const bool fine = text == RulingNameFromCode(3) || text == "\xBE\xAB\xCF\xB8\xCD\xF8"; // 精细网
    return code != 3 || fine ? code : 0;
}

} // namespace

BOOL CListCtrlComboBox::CreateInList(CListCtrl* list, DWORD style, UINT id) {
    RECT empty{0, 0, 0, 0};
    if (list == nullptr || !Create(style, empty, list, id))
        return FALSE;
    pListCtrl = list;
    pEditWnd = this;
    SendMessage(WM_SETFONT, static_cast<WPARAM>(list->SendMessage(WM_GETFONT)), TRUE);
    return TRUE;
}

void CListCtrlComboBox::ShowInCell(int row, int column, const char* preset) {
    RECT place{};
    int itemHeight = 0;
    if (!PlaceOverCell(pListCtrl, row, column, place, itemHeight))
        return;
    // The drop-down part spans twelve rows.
    place.bottom = place.top + 12 * itemHeight;
    CString text = pListCtrl->GetItemText(row, column);
    const bool reopening = m_bReopening || (preset != nullptr && *preset != '\0');
    if (preset != nullptr && *preset != '\0')
        text = preset;
    // A rejected value edited again keeps the text the cell had before the edit, for Esc.
    if (!reopening) {
        m_strOldText = pListCtrl->GetItemText(row, column);
        m_oldRow = row;
        m_oldColumn = column;
    }
    MoveOverCell(pListCtrl, this, place);
    ShowWindow(SW_SHOW);
    SetWindowText(text);
    SetFocus();
    SetItemHeight(-1, 13);
    const int entry = FindStringExact(-1, text);
    if (entry >= 0)
        SetCurSel(entry);
    // The whole text is selected, so that what is typed replaces it.
    SetEditSel(0, -1);
    nItem = row;
    nSubItem = column;
}

int CListCtrlComboBox::EndEdit() {
    if (pListCtrl == nullptr)
        return 0;
    const int entry = GetCurSel();
    // A drop-down list without a chosen entry has no text of its own: the cell keeps its own.
    if (entry < 0 && (GetStyle() & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST)
        return 0;
    CString text;
    if (entry >= 0)
        GetLBText(entry, text);
    else
        GetWindowText(text);
    pListCtrl->SetItemText(nItem, nSubItem, text);
    if (entry >= 0)
        ShowWindow(SW_HIDE);
    return 0;
}

bool CListCtrlComboBox::EndEditWithChoice() {
    if (pListCtrl == nullptr)
        return false;
    const CString before = pListCtrl->GetItemText(nItem, nSubItem);
    EndEdit();
    return GetCurSel() >= 0 && pListCtrl->GetItemText(nItem, nSubItem) != before;
}

void CListCtrlComboBox::HideAndFocusList() {
    ShowWindow(SW_HIDE);
    if (pListCtrl != nullptr)
        pListCtrl->SetFocus();
}

bool CListCtrlComboBox::IsSecondOrderRow(int row) const {
    if (pListCtrl == nullptr)
        return false;
    const CString type = pListCtrl->GetItemText(row, CellDotType);
    return type == "OstakFM (Second-Order)" || type == DotTypeToChinese("OstakFM (Second-Order)");
}

void CListCtrlComboBox::OnSelChange() {
    EndEdit();
    HideAndFocusList();
    ApplyChoice();
}

void CListCtrlComboBox::ApplyChoice() {
    if (pListCtrl == nullptr)
        return;
    if (nSubItem == CellDotType) {
        pListCtrl->GetParent()->SendMessage(WM_CELL_DOT_TYPE_CHOSEN, CellDotType, nItem);
        return;
    }
    if (nSubItem != CellFrequency || !IsSecondOrderRow(nItem))
        return;
    const int ruling = RulingOf(pListCtrl->GetItemText(nItem, CellFrequency));
    for (const RulingDotSizes& sizes : kRulingDotSizes) {
        if (sizes.ruling != ruling)
            continue;
        pListCtrl->SetItemText(nItem, CellHighlightsDotSize, sizes.highlights);
        pListCtrl->SetItemText(nItem, CellShadowsDotSize, sizes.shadows);
    }
}

BOOL CListCtrlComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message != WM_COMMAND)
        return CComboBox::OnChildNotify(message, wParam, lParam, result);
    switch (HIWORD(wParam)) {
    case CBN_SELCHANGE:
        OnSelChange();
        return TRUE;
    case CBN_SELENDCANCEL:
        HideAndFocusList();
        return TRUE;
    case CBN_KILLFOCUS:
        // A click elsewhere commits the choice as Enter does, with what the choice brings.
        NormalizeNumberText();
        if (!m_bDiscarding && EndEditWithChoice())
            ApplyChoice();
        return TRUE;
    default:
        return FALSE;
    }
}

LRESULT CListCtrlComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CHAR) {
        // Characters typed at the combo itself: digits, one point and backspace only.
        CString text;
        GetWindowText(text);
        const char typed = static_cast<char>(wParam);
        const bool passes = IsDigit(typed) || typed == '\b' ||
                            (typed == '.' && (text.IsEmpty() || text.Find('.') < 0));
        return passes ? Default() : 0;
    }
    return CComboBox::WindowProc(message, wParam, lParam);
}

void CListCtrlComboBox::OnDestroy() {
    CComboBox::OnDestroy();
    map.RemoveEditor(pListCtrl);
}

BOOL CListCtrlComboBox::PreTranslateMessage(MSG* msg) {
    if (FilterMessage(msg))
        return TRUE;
    return CComboBox::PreTranslateMessage(msg);
}

bool CListCtrlComboBox::PassesTypingFilter(HWND edit, char typed) {
    if (!IsDigit(typed) && typed != '.' && typed != '\b')
        return false;
    CString text;
    GetWindowText(text);
    int start = text.GetLength();
    int end = start;
    if (edit != nullptr) {
        DWORD from = 0;
        DWORD to = 0;
        ::SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from),
                       reinterpret_cast<LPARAM>(&to));
        start = static_cast<int>(from);
        end = static_cast<int>(to);
    }
    // A character let through replaces what is selected: it is judged against the text
    // without the selection, and a rejected one leaves the selection as it was.
    const CString kept = text.Left(start) + text.Mid(end);
    const int dot = kept.Find('.');
    // Backspace only takes away, so it never breaks the one digit after the point.
    bool passes = true;
    if (typed == '.')
        passes = dot < 0;
    else if (typed != '\b' && dot >= 0)
        passes = start - dot < 2;
    if (passes && typed != '\b' && edit != nullptr && start != end)
        ::SendMessageA(edit, WM_CLEAR, 0, 0);
    return passes;
}

BOOL CListCtrlComboBox::FilterMessage(MSG* msg) {
    if (pEditWnd == nullptr || pListCtrl == nullptr)
        return FALSE;
    switch (msg->message) {
    case WM_MOUSEWHEEL:
    case WM_HSCROLL:
        return TRUE;
    case WM_BEGIN_CELL_EDIT:
        // The owner sets the editor up for the cell, as for a click; this may make the combo's
        // window anew.
        if (pCellHost != nullptr)
            pCellHost->EditCell(static_cast<int>(msg->wParam), static_cast<int>(msg->lParam));
        else
            ShowInCell(static_cast<int>(msg->wParam), static_cast<int>(msg->lParam), "");
        return TRUE;
    case WM_CHAR:
        return PassesTypingFilter(msg->hwnd != m_hWnd ? msg->hwnd : nullptr,
                                  static_cast<char>(msg->wParam))
                   ? FALSE
                   : TRUE;
    case WM_KEYDOWN:
        break;
    default:
        return FALSE;
    }
    int row = nItem;
    int column = nSubItem;
    switch (msg->wParam) {
    case VK_TAB:
        if (msg->hwnd == nullptr || !IsWindowVisible())
            return FALSE;
        NormalizeNumberText();
        // What the choice brings comes first: the cells the edit can move to follow it.
        if (EndEditWithChoice())
            ApplyChoice();
        m_bEditPosted = false;
        if (!NextRowByCtrlTab(row, column))
            NextCellByTab(row, column);
        // With no cell to move to, the cell left is checked here: the next cell's set-up
        // would have checked it.
        if (pCellHost != nullptr && !m_bEditPosted)
            ValidateCellInput(-1, -1, "");
        for (int item = pListCtrl->GetNextItem(-1, LVNI_SELECTED); item >= 0;
             item = pListCtrl->GetNextItem(-1, LVNI_SELECTED))
            pListCtrl->SetItemState(item, 0, LVIS_SELECTED);
        return TRUE;
    case VK_RETURN: {
        NormalizeNumberText();
        bAccepted = 1;
        const bool chosen = EndEditWithChoice();
        ShowWindow(SW_HIDE);
        if (ValidateCellInput(-1, -1, "") != 0)
            return TRUE;
        // A choice reached with the arrows brings what a choice made with the mouse brings.
        if (chosen)
            ApplyChoice();
        return TRUE;
    }
    case VK_ESCAPE:
        // The edit is abandoned: the cell gets back the text it had before, unchecked.
        bAccepted = 0;
        m_bDiscarding = true;
        ShowWindow(SW_HIDE);
        m_bDiscarding = false;
        if (m_oldRow == nItem && m_oldColumn == nSubItem)
            pListCtrl->SetItemText(nItem, nSubItem, m_strOldText);
        return TRUE;
    case VK_UP:
        if (GetCurSel() > 0)
            SetCurSel(GetCurSel() - 1);
        return TRUE;
    case VK_DOWN:
        if (GetCurSel() < GetCount() - 1)
            SetCurSel(GetCurSel() + 1);
        return TRUE;
    default:
        return FALSE;
    }
}
