/*
 * Wraps tooltip messages, each built around a TOOLINFOA that toolOf fills from a window and id.
 */
#include "mfc/CToolTipCtrl.h"

// A nonzero id names a tool kept by the window under that id; id 0 makes the window itself the
// tool.
TOOLINFOA CToolTipCtrl::toolOf(CWnd* window, UINT_PTR id) const {
    TOOLINFOA info{};
    info.cbSize = sizeof info;
    HWND handle = window ? window->m_hWnd : nullptr;
    if (id == 0) {
        // A window tool is known by its handle, kept with the window's parent.
        info.uFlags = TTF_IDISHWND;
        info.hwnd = ::GetParent(handle);
        info.uId = reinterpret_cast<UINT_PTR>(handle);
    } else {
        info.hwnd = handle;
        info.uId = id;
    }
    return info;
}

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
    RECT none{};
    // WS_POPUP is always added to the caller's style.
    return CreateEx(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | style, none, parent, 0);
}

BOOL CToolTipCtrl::AddTool(CWnd* window, LPCSTR text, LPCRECT rect, UINT_PTR id) {
    if (!window)
        return FALSE;
    TOOLINFOA info = toolOf(window, id);
    // Without a rectangle the rect stays zero.
    if (rect)
        info.rect = *rect;
    info.lpszText = const_cast<LPSTR>(text);
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)));
}

void CToolTipCtrl::DelTool(CWnd* window, UINT_PTR id) {
    TOOLINFOA info = toolOf(window, id);
    SendMessage(TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::UpdateTipText(LPCSTR text, CWnd* window, UINT_PTR id) {
    TOOLINFOA info = toolOf(window, id);
    info.lpszText = const_cast<LPSTR>(text);
    SendMessage(TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::GetText(CString& text, CWnd* window, UINT_PTR id) const {
    // A fixed 1024-byte buffer receives the text, its size sent in wParam; it starts empty so a
    // failed read gives the empty text.
    char buffer[1024] = "";
    TOOLINFOA info = toolOf(window, id);
    info.lpszText = buffer;
    ::SendMessageA(m_hWnd, TTM_GETTEXTA, sizeof buffer, reinterpret_cast<LPARAM>(&info));
    text = buffer;
}
