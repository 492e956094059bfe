#include "CTrapSettingsPage.h"

#include "CTrapSettingsDlg.h"
#include "DecimalText.h"
#include "ShowTrapError.h"

#include <cmath>

bool CTrapSettingsPage::s_checking = false;

CTrapSettingsPage::CTrapSettingsPage(UINT templateId, CWnd* parent, double changeTolerance)
    : CDialog(templateId, parent), m_changeTolerance(changeTolerance) {}

bool CTrapSettingsPage::UpdatePage(bool save) {
    if (GetSafeHwnd() == nullptr)
        return true;
    if (!save) {
        UpdateData(FALSE);
        return true;
    }
    if (m_pOwner != nullptr) {
        m_pOwner->SetFocus();
        if (::GetFocus() != m_pOwner->GetSafeHwnd())
            return false;
    }
    return UpdateData(TRUE) != 0;
}

BOOL CTrapSettingsPage::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN)
        return TRUE;
    // Escape goes on to the trap settings dialog, which cancels; a page never ends by itself.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE)
        return FALSE;
    return CDialog::PreTranslateMessage(msg);
}

void CTrapSettingsPage::CheckIntEdit(int id, int32_t& field, uint32_t minimum, uint32_t maximum,
                                     UINT message) {
    if (s_checking)
        return;
    CheckingScope scope;
    const int32_t old = field;
    // A text that is not a number was refused by the exchange, which kept the focus there.
    if (!UpdateData(TRUE))
        return;
    const uint32_t value = static_cast<uint32_t>(field);
    if (value < minimum || value > maximum) {
        ShowTrapError(m_hWnd, message);
        field = old;
        ShowRestoredField(id);
    } else if (field != old) {
        NotifyChanged();
    }
}

void CTrapSettingsPage::CheckFloatEdit(int id, float& field, float minimum, float maximum,
                                       UINT message) {
    if (s_checking)
        return;
    CheckingScope scope;
    const float old = field;
    if (!UpdateData(TRUE))
        return;
    // A typed "-0" is zero: the set never holds a negative zero to show or write.
    field = PlainZero(field);
    if (!(field >= minimum && field <= maximum)) {
        ShowTrapError(m_hWnd, message);
        field = old;
        ShowRestoredField(id);
    } else if (!(std::fabs(static_cast<double>(field) - static_cast<double>(old)) <=
                 m_changeTolerance)) {
        // Written so that a number replacing one that was none (NaN) counts as a change.
        NotifyChanged();
    } else if (field != old) {
        // A move within the tolerance is no change: the old value goes back, so that the set
        // never holds a value that its name (a file's, "Initial") does not stand for.
        field = old;
        UpdateData(FALSE);
    }
}

void CTrapSettingsPage::ShowRestoredField(int id) {
    UpdateData(FALSE);
    CWnd* edit = GetDlgItem(id);
    if (edit == nullptr)
        return;
    edit->SetFocus();
    edit->SendMessage(EM_SETSEL, 0, -1);
    edit->SendMessage(EM_SCROLLCARET);
}

void CTrapSettingsPage::EnableItems(std::initializer_list<int> ids, bool enable) {
    for (int id : ids)
        if (CWnd* item = GetDlgItem(id))
            item->EnableWindow(enable ? TRUE : FALSE);
}

void CTrapSettingsPage::NotifyChanged() {
    if (m_pOwner != nullptr)
        m_pOwner->OnParamValueChanged();
}
