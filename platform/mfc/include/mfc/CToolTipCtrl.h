// CToolTipCtrl: a tooltip window owned by a dialog, its tools (windows) and their tip texts.
#pragma once

#include "mfc/CWnd.h"

class CToolTipCtrl : public CWnd {
public:
    // A tooltip owned by the parent; FALSE when it cannot be made.
    BOOL Create(CWnd* parent, DWORD style = 0);
    void Activate(BOOL activate) { SendMessage(TTM_ACTIVATE, activate, 0); }
    // A tool for a whole window (TTF_IDISHWND), or for a rectangle of it with an id.
    BOOL AddTool(CWnd* window, LPCSTR text, LPCRECT rect = nullptr, UINT_PTR id = 0);
    void DelTool(CWnd* window, UINT_PTR id = 0);
    void RelayEvent(LPMSG msg) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg)); }
    void UpdateTipText(LPCSTR text, CWnd* window, UINT_PTR id = 0);
    void GetText(CString& text, CWnd* window, UINT_PTR id = 0) const;
    int GetToolCount() const {
        return static_cast<int>(::SendMessageA(m_hWnd, TTM_GETTOOLCOUNT, 0, 0));
    }

private:
    // The tool record of a window tool, or of an id of the window.
    TOOLINFOA toolOf(CWnd* window, UINT_PTR id) const;
};
