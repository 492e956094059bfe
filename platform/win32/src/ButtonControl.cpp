// Push buttons, check boxes, radio buttons and group boxes.
#include "ControlProcs.h"
#include "ControlSupport.h"
#include "DialogNavigation.h"

#include "win32/WinDialogs.h"

namespace win32 {
namespace {

struct ButtonData : ControlData {
    UINT check = BST_UNCHECKED;
    bool pushed = false;
    bool captured = false;
    HANDLE image = nullptr;
};

DWORD kindOf(HWND button) {
    Window* window = findWindow(button);
    return window ? window->style & BS_TYPEMASK : 0;
}

bool takesFocus(DWORD kind) {
    return kind != BS_GROUPBOX;
}

void drawOwnerDrawn(HWND button, UINT action) {
    Window* window = findWindow(button);
    if (!window || kindOf(button) != BS_OWNERDRAW || !window->parent)
        return;
    ButtonData& data = dataOf<ButtonData>(button);
    HDC dc = GetDC(button);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(window->id);
    item.itemAction = action;
    item.itemState = (data.pushed ? ODS_SELECTED : 0) | (GetFocus() == button ? ODS_FOCUS : 0) |
                     (IsWindowEnabled(button) ? 0 : ODS_DISABLED);
    item.hwndItem = button;
    item.hDC = dc;
    GetClientRect(button, &item.rcItem);
    SendMessageA(window->parent, WM_DRAWITEM, static_cast<WPARAM>(window->id),
                 reinterpret_cast<LPARAM>(&item));
    ReleaseDC(button, dc);
}

// A completed click: auto check boxes toggle and auto radio buttons take their group's check
// before the parent hears BN_CLICKED.
void completeClick(HWND button) {
    DWORD kind = kindOf(button);
    ButtonData& data = dataOf<ButtonData>(button);
    if (kind == BS_AUTOCHECKBOX) {
        data.check = data.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
    } else if (kind == BS_AUTO3STATE) {
        data.check = (data.check + 1) % 3;
    } else if (kind == BS_AUTORADIOBUTTON) {
        for (HWND other : groupOf(button))
            if (other != button && kindOf(other) == BS_AUTORADIOBUTTON)
                SendMessageA(other, BM_SETCHECK, BST_UNCHECKED, 0);
        data.check = BST_CHECKED;
    }
    InvalidateRect(button, nullptr, TRUE);
    notifyCommand(button, BN_CLICKED);
}

void setPushed(HWND button, bool pushed) {
    ButtonData& data = dataOf<ButtonData>(button);
    if (data.pushed == pushed)
        return;
    data.pushed = pushed;
    InvalidateRect(button, nullptr, TRUE);
    drawOwnerDrawn(button, ODA_SELECT);
}

} // namespace

LRESULT buttonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD kind = kindOf(button);
    switch (message) {
    case WM_GETDLGCODE:
        switch (kind) {
        case BS_DEFPUSHBUTTON:
            return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_PUSHBUTTON:
        case BS_OWNERDRAW:
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return DLGC_BUTTON | DLGC_RADIOBUTTON;
        case BS_GROUPBOX:
            return DLGC_STATIC;
        default:
            return DLGC_BUTTON;
        }
    case WM_NCHITTEST:
        return kind == BS_GROUPBOX ? HTTRANSPARENT : HTCLIENT;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (!takesFocus(kind))
            return 0;
        // The click goes on only when the button took the focus and kept it: a kill-focus
        // check that refused the change cancels it.
        bool kept = takeFocusForClick(button);
        if (!IsWindow(button))
            return 0;
        dataOf<ButtonData>(button).captured = kept;
        if (kept)
            setPushed(button, true);
        return 0;
    }
    case WM_LBUTTONUP: {
        ButtonData& data = dataOf<ButtonData>(button);
        bool captured = data.captured && GetFocus() == button;
        data.captured = false;
        setPushed(button, false);
        if (captured)
            completeClick(button);
        return 0;
    }
    case WM_KEYDOWN:
        if (wParam == VK_SPACE)
            setPushed(button, true);
        return 0;
    case WM_KEYUP:
        if (wParam == VK_SPACE && dataOf<ButtonData>(button).pushed) {
            setPushed(button, false);
            completeClick(button);
        }
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        if (message == WM_KILLFOCUS)
            setPushed(button, false);
        drawOwnerDrawn(button, ODA_FOCUS);
        return 0;
    case BM_GETCHECK:
        return dataOf<ButtonData>(button).check;
    case BM_SETCHECK:
        dataOf<ButtonData>(button).check = static_cast<UINT>(wParam);
        InvalidateRect(button, nullptr, TRUE);
        return 0;
    case BM_GETSTATE: {
        ButtonData& data = dataOf<ButtonData>(button);
        return data.check | (data.pushed ? BST_PUSHED : 0) | (GetFocus() == button ? BST_FOCUS : 0);
    }
    case BM_SETSTATE:
        setPushed(button, wParam != 0);
        return 0;
    case BM_SETSTYLE:
        if (Window* window = findWindow(button))
            window->style = (window->style & ~0xFFFFu) | (static_cast<DWORD>(wParam) & 0xFFFF);
        InvalidateRect(button, nullptr, TRUE);
        return 0;
    case BM_CLICK:
        if (IsWindowEnabled(button) && IsWindowVisible(button)) {
            SendMessageA(button, WM_LBUTTONDOWN, 0, 0);
            SendMessageA(button, WM_LBUTTONUP, 0, 0);
        }
        return 0;
    case BM_SETIMAGE: {
        HANDLE previous = dataOf<ButtonData>(button).image;
        dataOf<ButtonData>(button).image = reinterpret_cast<HANDLE>(lParam);
        return reinterpret_cast<LRESULT>(previous);
    }
    case BM_GETIMAGE:
        return reinterpret_cast<LRESULT>(dataOf<ButtonData>(button).image);
    case WM_ENABLE:
        // The button is drawn again in its new state: grayed, or as it was.
        if (kind == BS_OWNERDRAW)
            drawOwnerDrawn(button, ODA_DRAWENTIRE);
        else
            InvalidateRect(button, nullptr, TRUE);
        return 0;
    case WM_PAINT:
        paintControl(button);
        drawOwnerDrawn(button, ODA_DRAWENTIRE);
        return 0;
    default:
        return DefWindowProcA(button, message, wParam, lParam);
    }
}

} // namespace win32
