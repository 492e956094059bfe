/*
 * Ties CWnd objects to window handles and routes their messages. A permanent object is bound in
 * the window map, with any window procedure it replaced, by Attach, SubclassWindow or CreateEx;
 * any other handle gets a temporary object cached per handle. mfc::windowProc calls WindowProc,
 * which tries the OnMessage table, then reflects control notifications to the control's own
 * object, then calls the On handlers; Default passes the message being handled to the replaced
 * procedure or DefWindowProcA.
 */
#include "mfc/CWnd.h"

#include "TemporaryObjects.h"
#include "WindowMap.h"
#include "mfc/AfxFunctions.h"
#include "mfc/CDC.h"
#include "mfc/CDataExchange.h"

#include "mfc/CFont.h"

#include "win32/MessageBoxLog.h"
#include "win32/WindowCreationHook.h"

#include <memory>
#include <vector>

namespace mfc {
std::vector<MSG>& messageStack();
}

// Has no handle, so SetWindowPos passes null for it, which is HWND_TOP.
const CWnd wndTop;

namespace {

// Kept while the window lives (see TemporaryObjects).
mfc::TemporaryObjects<HWND, CWnd, mfc::WindowLives>& temporaries() {
    static mfc::TemporaryObjects<HWND, CWnd, mfc::WindowLives> objects;
    return objects;
}

} // namespace

CWnd::CWnd() = default;

CWnd::~CWnd() {
    // Only the object the map still binds to the window unbinds it, so destroying a temporary or
    // stale object sharing the handle leaves the binding alone.
    if (m_hWnd && mfc::findBinding(m_hWnd) && mfc::findBinding(m_hWnd)->object == this)
        Detach();
}

CWnd* CWnd::FromHandlePermanent(HWND window) {
    mfc::Binding* binding = window ? mfc::findBinding(window) : nullptr;
    return binding ? binding->object : nullptr;
}

CWnd* CWnd::FromHandle(HWND window) {
    if (!window)
        return nullptr;
    if (CWnd* permanent = FromHandlePermanent(window))
        return permanent;
    // A handle that names no live window gets a fresh object, not one left from an earlier window
    // with that value.
    CWnd* temporary = temporaries().get(
        window, [] { return std::make_unique<CWnd>(); }, !::IsWindow(window));
    temporary->m_hWnd = window;
    return temporary;
}

CWnd* CWnd::GetDesktopWindow() {
    return FromHandle(::GetDesktopWindow());
}

CWnd* CWnd::GetFocus() {
    return FromHandle(::GetFocus());
}

CWnd* CWnd::WindowFromPoint(POINT point) {
    return FromHandle(::WindowFromPoint(point));
}

BOOL CWnd::Attach(HWND window) {
    if (!window || m_hWnd)
        return FALSE;
    m_hWnd = window;
    // No window procedure is replaced, so the binding has no previous one and Detach restores
    // nothing.
    mfc::bind(window, this, nullptr);
    return TRUE;
}

HWND CWnd::Detach() {
    HWND window = m_hWnd;
    if (window) {
        // The replaced procedure goes back before the binding is dropped, so the window keeps
        // working after the object lets go.
        if (mfc::Binding* binding = mfc::findBinding(window); binding && binding->previous)
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(binding->previous));
        mfc::unbind(window);
    }
    m_hWnd = nullptr;
    return window;
}

BOOL CWnd::SubclassWindow(HWND window) {
    // A handle that already has a permanent object is refused, so a window is never bound twice.
    if (!window || !::IsWindow(window) || FromHandlePermanent(window))
        return FALSE;
    // m_hWnd is set first so PreSubclassWindow overrides can use the handle.
    m_hWnd = window;
    PreSubclassWindow();
    auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(mfc::windowProc)));
    mfc::bind(window, this, previous);
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    HWND control = parent ? ::GetDlgItem(parent->m_hWnd, static_cast<int>(id)) : nullptr;
    return control ? SubclassWindow(control) : FALSE;
}

BOOL CWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id) {
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style,
                    const RECT& rect, CWnd* parent, UINT id, LPVOID param) {
    if (m_hWnd)
        return FALSE;
    // The hook's callback subclasses the new window and sets m_hWnd while CreateWindowExA runs,
    // which is why a failed creation may leave m_hWnd set.
    win32::WindowCreationHook hook([this](HWND window) { SubclassWindow(window); });
    // For a child window the menu argument carries the control id; top-level windows get no menu.
    HMENU menu = (style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)) : nullptr;
    HWND window = ::CreateWindowExA(exStyle, className, windowName, style, rect.left, rect.top,
                                    rect.right - rect.left, rect.bottom - rect.top,
                                    parent ? parent->GetSafeHwnd() : nullptr, menu,
                                    AfxGetInstanceHandle(), param);
    if (!window) {
        // A window refused in WM_CREATE is gone; the object lets go of it.
        if (m_hWnd && !::IsWindow(m_hWnd))
            m_hWnd = nullptr;
        return FALSE;
    }
    return TRUE;
}

void CWnd::PreSubclassWindow() {}

void CWnd::OnMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler) {
    m_messageHandlers[message] = std::move(handler);
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

LRESULT CWnd::Default() {
    // Reads the innermost message windowProc is dispatching, so it must only be called during that
    // dispatch; the stack is empty outside it.
    const MSG& msg = mfc::messageStack().back();
    mfc::Binding* binding = mfc::findBinding(msg.hwnd);
    WNDPROC previous = binding ? binding->previous : nullptr;
    if (!previous)
        return DefWindowProcA(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    return CallWindowProcA(previous, msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A handler from OnMessage takes the message outright, before any reflection or On method.
    if (auto it = m_messageHandlers.find(message); it != m_messageHandlers.end())
        return it->second(wParam, lParam);
    LRESULT result = 0;
    switch (message) {
    case WM_COMMAND: {
        // The control's own object hears its notification first.
        CWnd* child = FromHandlePermanent(reinterpret_cast<HWND>(lParam));
        if (child && child != this && child->OnChildNotify(message, wParam, lParam, &result))
            return result;
        // OnCommand returning TRUE means handled and answers 0; otherwise the replaced procedure
        // sees the message.
        return OnCommand(wParam, lParam) ? 0 : Default();
    }
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        CWnd* child = header ? FromHandlePermanent(header->hwndFrom) : nullptr;
        if (child && child != this && child->OnChildNotify(message, wParam, lParam, &result))
            return result;
        return OnNotify(wParam, lParam, &result) ? result : Default();
    }
    case WM_DRAWITEM: {
        auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        CWnd* child = item ? FromHandlePermanent(item->hwndItem) : nullptr;
        if (child && child != this && child->OnChildNotify(message, wParam, lParam, &result))
            return TRUE;
        return Default();
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        // The CTLCOLOR_ kind is the offset from WM_CTLCOLORMSGBOX: WM_CTLCOLOREDIT gives 1,
        // CTLCOLOR_EDIT.
        return reinterpret_cast<LRESULT>(OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam)),
                                                    FromHandle(reinterpret_cast<HWND>(lParam)),
                                                    message - WM_CTLCOLORMSGBOX));
    case WM_CREATE:
        return OnCreate(reinterpret_cast<LPCREATESTRUCTA>(lParam));
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    case WM_LBUTTONDOWN:
        // Coordinates go through short so positions left of or above the client area stay
        // negative.
        OnLButtonDown(static_cast<UINT>(wParam), POINT{static_cast<short>(LOWORD(lParam)),
                                                       static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_SIZE:
        OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_CLOSE:
        OnClose();
        return 0;
    case WM_SETCURSOR:
        return OnSetCursor(FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(lParam),
                           HIWORD(lParam));
    default:
        return Default();
    }
}

BOOL CWnd::OnCommand(WPARAM, LPARAM) {
    return FALSE;
}
BOOL CWnd::OnNotify(WPARAM, LPARAM, LRESULT*) {
    return FALSE;
}
BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) {
    return FALSE;
}
// The base On handlers pass the message on through Default, so an override that skips its base
// keeps the message from the replaced procedure.
int CWnd::OnCreate(LPCREATESTRUCTA) {
    return static_cast<int>(Default());
}
void CWnd::OnDestroy() {
    Default();
}
void CWnd::OnPaint() {
    Default();
}
void CWnd::OnTimer(UINT_PTR) {
    Default();
}
void CWnd::OnLButtonDown(UINT, POINT) {
    Default();
}
void CWnd::OnSize(UINT, int, int) {
    Default();
}
void CWnd::OnClose() {
    Default();
}
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) {
    return reinterpret_cast<HBRUSH>(Default());
}
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) {
    return static_cast<BOOL>(Default());
}
void CWnd::PostNcDestroy() {}
void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    CDataExchange exchange(this, saveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (const CDataExchange::Failure&) {
        return FALSE;
    }
    return TRUE;
}

void CWnd::SetFont(CFont* font, BOOL redraw) {
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->m_hObject : nullptr), redraw);
}

CFont* CWnd::GetFont() const {
    return CFont::FromHandle(reinterpret_cast<HFONT>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0)));
}

CWnd* CWnd::GetDlgItem(int id) const {
    return FromHandle(::GetDlgItem(m_hWnd, id));
}

CWnd* CWnd::GetParent() const {
    return FromHandle(::GetParent(m_hWnd));
}

void CWnd::GetWindowText(CString& text) const {
    int length = ::GetWindowTextLengthA(m_hWnd);
    // One extra byte for the terminator GetWindowTextA writes; resize drops it.
    std::string buffer(static_cast<size_t>(length) + 1, '\0');
    ::GetWindowTextA(m_hWnd, buffer.data(), length + 1);
    buffer.resize(static_cast<size_t>(length));
    text = CString(buffer);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* after, int x, int y, int width, int height, UINT flags) {
    return ::SetWindowPos(m_hWnd, after ? after->m_hWnd : nullptr, x, y, width, height, flags);
}

CWnd* CWnd::SetFocus() {
    return FromHandle(::SetFocus(m_hWnd));
}

BOOL CWnd::DestroyWindow() {
    // Without a handle nothing is destroyed and FALSE returns.
    return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE;
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) {
    return win32::showMessageBox(m_hWnd, text, caption, type, AfxGetAppName());
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
    DWORD style = GetStyle();
    // Example: style 0x30 with remove 0x10 and add 0x40 gives 0x60; an unchanged style returns
    // FALSE without touching the window.
    DWORD changed = (style & ~remove) | add;
    if (changed == style)
        return FALSE;
    ::SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>(changed));
    // Nonzero flags apply the new style with SetWindowPos, keeping size, position, Z order and
    // activation.
    if (flags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       flags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}
