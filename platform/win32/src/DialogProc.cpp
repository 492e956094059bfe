// The default dialog procedure: the dialog's own procedure first, then the dialog manager's
// handling of closing, default buttons, background and focus.
#include "ControlProcs.h"
#include "DialogData.h"

#include "win32/WinDialogs.h"
#include "win32/WinGdi.h"

namespace win32 {

DialogData* dialogDataOf(HWND dialog) {
    return controlOf<DialogData>(dialog);
}

namespace {

bool isColourMessage(UINT message) {
    return message >= WM_CTLCOLOREDIT && message <= WM_CTLCOLORSTATIC;
}

int defaultButtonId(HWND dialog) {
    if (DialogData* data = dialogDataOf(dialog); data && data->defaultId)
        return data->defaultId;
    Window* window = findWindow(dialog);
    for (HWND child : window ? window->children : std::vector<HWND>{}) {
        Window* control = findWindow(child);
        if (control && control->className == "Button" &&
            (control->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return static_cast<int>(control->id);
    }
    return 0;
}

} // namespace

LRESULT dialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefDlgProcA(dialog, message, wParam, lParam);
}

} // namespace win32

using namespace win32;

LRESULT DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(dialog))
        return 0;
    auto proc = reinterpret_cast<DLGPROC>(GetWindowLongPtrA(dialog, DWLP_DLGPROC));
    SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 0);
    INT_PTR handled = proc ? proc(dialog, message, wParam, lParam) : FALSE;
    if (!IsWindow(dialog))
        return handled;
    // These answer the procedure's result itself rather than DWLP_MSGRESULT.
    if (message == WM_INITDIALOG || (isColourMessage(message) && handled))
        return handled;
    if (handled)
        return GetWindowLongPtrA(dialog, DWLP_MSGRESULT);
    switch (message) {
    case WM_CLOSE:
        // Closing a dialog is a Cancel, whether or not it has a Cancel button.
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
        return 0;
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(dialog, &client);
        HBRUSH brush = CreateSolidBrush(RGB(240, 240, 240));
        FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
        DeleteObject(brush);
        return TRUE;
    }
    case DM_GETDEFID: {
        int id = defaultButtonId(dialog);
        return id ? MAKELONG(id, DC_HASDEFID) : 0;
    }
    case DM_SETDEFID: {
        if (DialogData* data = dialogDataOf(dialog))
            data->defaultId = static_cast<int>(wParam);
        // The default push button look follows the default id.
        for (HWND child : findWindow(dialog)->children) {
            Window* control = findWindow(child);
            if (!control || control->className != "Button")
                continue;
            DWORD kind = control->style & BS_TYPEMASK;
            if (kind == BS_DEFPUSHBUTTON && control->id != static_cast<LONG_PTR>(wParam))
                SendMessageA(child, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
            else if (kind == BS_PUSHBUTTON && control->id == static_cast<LONG_PTR>(wParam))
                SendMessageA(child, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        }
        return TRUE;
    }
    case WM_SETFOCUS:
        // The dialog keeps the focus itself; it is not passed on to a control.
        return 0;
    case WM_GETDLGCODE:
        return 0;
    default:
        return DefWindowProcA(dialog, message, wParam, lParam);
    }
}
