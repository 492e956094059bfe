/*
 * Modal and modeless dialogs from resource templates. Before the window is made, the object is
 * stored in a file-level pointer; the first message dialogProc gets subclasses the new window to
 * that object, and WM_INITDIALOG then reaches OnInitDialog. Clicks on the OK and Cancel buttons
 * reach OnOK and OnCancel through OnCommand.
 */
#include "mfc/CDialog.h"

#include "WindowMap.h"
#include "mfc/AfxFunctions.h"

namespace {

// The object whose window is being made; its first message subclasses the window.
CDialog* creating = nullptr;

// Puts the previous pointer back on scope exit, so nested creations and failed ones leave no stale
// object.
class CreatingScope {
public:
    explicit CreatingScope(CDialog* dialog) : previous_(creating) { creating = dialog; }
    ~CreatingScope() { creating = previous_; }

private:
    CDialog* previous_;
};

} // namespace

// The template id is kept in m_nIDHelp and used as the resource name by DoModal.
CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDHelp(templateId), m_pParentWnd(parent) {}

INT_PTR CDialog::dialogProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    // Runs only for a window with no object yet. creating is cleared first so no later window can
    // claim the same object.
    if (!CWnd::FromHandlePermanent(dialog) && creating) {
        CDialog* object = creating;
        creating = nullptr;
        object->SubclassWindow(dialog);
    }
    if (message == WM_INITDIALOG)
        if (auto* object = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(dialog)))
            return object->OnInitDialog();
    // FALSE leaves every other message to the default dialog handling.
    return FALSE;
}

INT_PTR CDialog::DoModal() {
    // Without a parent the framework takes the active window as owner.
    HWND owner = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : GetActiveWindow();
    CreatingScope scope(this);
    return DialogBoxParamA(AfxGetResourceHandle(), MAKEINTRESOURCEA(m_nIDHelp), owner, dialogProc,
                           0);
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    m_nIDHelp = templateId;
    m_pParentWnd = parent;
    // A desktop parent gives an unowned window.
    HWND owner =
        parent && parent->GetSafeHwnd() != ::GetDesktopWindow() ? parent->GetSafeHwnd() : nullptr;
    CreatingScope scope(this);
    return CreateDialogParamA(AfxGetResourceHandle(), MAKEINTRESOURCEA(templateId), owner,
                              dialogProc, 0) != nullptr;
}

BOOL CDialog::OnInitDialog() {
    // Loads the members into the controls.
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // Closes only when UpdateData(TRUE) succeeds, so a rejected field keeps the dialog open.
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int result) {
    ::EndDialog(m_hWnd, result);
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
    // Only keyboard messages go to IsDialogMessage, which handles Tab, arrow key and Enter
    // navigation.
    if (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST)
        return ::IsDialogMessageA(m_hWnd, msg);
    return FALSE;
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM) {
    // Only button clicks are handled; any other notification answers FALSE.
    if (HIWORD(wParam) != BN_CLICKED)
        return FALSE;
    switch (LOWORD(wParam)) {
    case IDOK:
        OnOK();
        return TRUE;
    case IDCANCEL:
        OnCancel();
        return TRUE;
    default:
        return FALSE;
    }
}
