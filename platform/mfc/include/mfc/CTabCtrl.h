// CTabCtrl: a tab control's messages as methods.
#pragma once

#include "mfc/CWnd.h"

// Each method sends one tab-control message to m_hWnd through send and casts the reply. Nothing is
// cached, so each answer reflects the control's state at the time of the call.
class CTabCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CWnd::Create(WC_TABCONTROLA, "", style, rect, parent, id);
    }
    // Only the text is set (TCIF_TEXT). The const_cast is needed because TCITEMA's pszText is
    // non-const. The reply is the new tab's index, or -1 when the insert fails.
    LONG InsertItem(int index, LPCSTR title) {
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<LPSTR>(title);
        return static_cast<LONG>(send(TCM_INSERTITEMA, index, reinterpret_cast<LPARAM>(&item)));
    }
    BOOL DeleteAllItems() { return static_cast<BOOL>(send(TCM_DELETEALLITEMS, 0, 0)); }
    int GetItemCount() const { return static_cast<int>(send(TCM_GETITEMCOUNT, 0, 0)); }
    BOOL GetItemRect(int index, LPRECT rect) const {
        return static_cast<BOOL>(send(TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(rect)));
    }
    int GetCurSel() const { return static_cast<int>(send(TCM_GETCURSEL, 0, 0)); }
    int SetCurSel(int index) { return static_cast<int>(send(TCM_SETCURSEL, index, 0)); }
    int GetCurFocus() const { return static_cast<int>(send(TCM_GETCURFOCUS, 0, 0)); }
    void SetCurFocus(int index) { send(TCM_SETCURFOCUS, index, 0); }

private:
    // wParam is an int so callers can pass tab indices directly; it is widened to WPARAM here.
    LRESULT send(UINT message, int wParam, LPARAM lParam) const {
        return ::SendMessageA(m_hWnd, message, static_cast<WPARAM>(wParam), lParam);
    }
};
