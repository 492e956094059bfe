// CWnd: an MFC object over a window. Messages reach it through its window procedure, which the
// object takes over when it subclasses or creates the window; handlers are virtual overrides
// (OnCommand, OnNotify, OnPaint, ...) plus a table of handlers by message for the rest
// (OnMessage). Controls' own notifications are offered to their object first (reflection).
#pragma once

#include <windows.h>

#include "mfc/CString.h"

#include <functional>
#include <map>

class CDC;

class CWnd {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }
    // The window's permanent object, or null.
    static CWnd* FromHandlePermanent(HWND window);
    // The permanent object, or a temporary one kept while the window lives.
    static CWnd* FromHandle(HWND window);
    static CWnd* GetDesktopWindow();
    static CWnd* GetFocus();
    static CWnd* WindowFromPoint(POINT point);

    BOOL Attach(HWND window);
    HWND Detach();
    // Takes over the window's procedure; the object becomes the window's permanent one.
    BOOL SubclassWindow(HWND window);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    // Creates a window whose permanent object this is from before its first message, so the
    // object's handlers see WM_NCCREATE and WM_CREATE.
    virtual BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                        CWnd* parent, UINT id);
    BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, LPVOID param = nullptr);
    // Called before the object takes a window over (created or subclassed).
    virtual void PreSubclassWindow();

    // Handlers for messages without an override of their own (ON_MESSAGE in other systems).
    void OnMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler);

    virtual BOOL PreTranslateMessage(MSG* msg);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The previous procedure's handling of the message being handled.
    LRESULT Default();

    // WM_COMMAND and WM_NOTIFY; answer TRUE when handled.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // A notification of this control offered before its parent sees it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual int OnCreate(LPCREATESTRUCTA create);
    virtual void OnDestroy();
    virtual void OnPaint();
    virtual void OnTimer(UINT_PTR id);
    virtual void OnLButtonDown(UINT flags, POINT point);
    virtual void OnSize(UINT type, int cx, int cy);
    virtual void OnClose();
    virtual HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    virtual BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    virtual void PostNcDestroy();
    virtual void DoDataExchange(class CDataExchange* exchange);

    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    void SetFont(class CFont* font, BOOL redraw = TRUE);
    class CFont* GetFont() const;

    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    CWnd* GetParent() const;
    BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    BOOL ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    void SetWindowText(LPCTSTR text) { ::SetWindowTextA(m_hWnd, text); }
    // The window's big (TRUE) or small (FALSE) icon; answers the icon it replaces.
    HICON SetIcon(HICON icon, BOOL bigIcon) {
        return reinterpret_cast<HICON>(::SendMessageA(
            m_hWnd, WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
    }
    HICON GetIcon(BOOL bigIcon) const {
        return reinterpret_cast<HICON>(
            ::SendMessageA(m_hWnd, WM_GETICON, bigIcon ? ICON_BIG : ICON_SMALL, 0));
    }
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const { return ::GetWindowTextLengthA(m_hWnd); }
    void GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
    void GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* after, int x, int y, int width, int height, UINT flags);
    void ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }
    void ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }
    void Invalidate(BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, erase); }
    void InvalidateRect(const RECT* rect, BOOL erase = TRUE) {
        ::InvalidateRect(m_hWnd, rect, erase);
    }
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    CWnd* SetFocus();
    virtual BOOL DestroyWindow();
    int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = MB_OK);
    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE)); }
    DWORD GetExStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_EXSTYLE)); }
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return ::SendMessageA(m_hWnd, message, wParam, lParam);
    }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return ::PostMessageA(m_hWnd, message, wParam, lParam);
    }

protected:
    std::map<UINT, std::function<LRESULT(WPARAM, LPARAM)>> m_messageHandlers;
};

extern const CWnd wndTop;
