#include "mfc/CColorDialog.h"

#include "mfc/CWnd.h"

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd* parent) : m_parent(parent) {
    m_cc.lStructSize = sizeof m_cc;
    m_cc.rgbResult = initial;
    // The initial colour is always the one shown first (black when none is given).
    m_cc.Flags = flags | CC_RGBINIT;
    m_cc.lpCustColors = m_custom;
}

INT_PTR CColorDialog::DoModal() {
    m_cc.hwndOwner = m_parent ? m_parent->GetSafeHwnd() : ::GetActiveWindow();
    return ::ChooseColorA(&m_cc) ? IDOK : IDCANCEL;
}
