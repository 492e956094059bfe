// CListBox: a list box's messages as methods.
#pragma once

#include "mfc/CWnd.h"

// A list box of the system "ListBox" class; results come back as int through send, so LB_ERR stays
// -1.
class CListBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CWnd::Create("ListBox", "", style, rect, parent, id);
    }
    int AddString(LPCSTR text) { return send(LB_ADDSTRING, 0, lp(text)); }
    int InsertString(int index, LPCSTR text) { return send(LB_INSERTSTRING, index, lp(text)); }
    // Answers the count of items left, or LB_ERR for an index out of range.
    int DeleteString(UINT index) { return send(LB_DELETESTRING, static_cast<int>(index), 0); }
    void ResetContent() { SendMessage(LB_RESETCONTENT); }
    int GetCount() const { return send(LB_GETCOUNT, 0, 0); }
    int GetCurSel() const { return send(LB_GETCURSEL, 0, 0); }
    int SetCurSel(int index) { return send(LB_SETCURSEL, index, 0); }
    int GetSel(int index) const { return send(LB_GETSEL, index, 0); }
    // LB_SETSEL takes the flag in wParam and the index in lParam, the reverse of the other
    // messages, so send is bypassed; index -1 selects or clears every item, in multiple-selection
    // boxes only.
    int SetSel(int index, BOOL select = TRUE) {
        return static_cast<int>(::SendMessageA(m_hWnd, LB_SETSEL, static_cast<WPARAM>(select),
                                               static_cast<LPARAM>(index)));
    }
    int GetSelCount() const { return send(LB_GETSELCOUNT, 0, 0); }
    // Fills at most maximum indexes into items and answers how many it wrote; size the array from
    // GetSelCount first.
    int GetSelItems(int maximum, LPINT items) const {
        return send(LB_GETSELITEMS, maximum, reinterpret_cast<LPARAM>(items));
    }
    int GetTextLen(int index) const { return send(LB_GETTEXTLEN, index, 0); }
    void GetText(int index, CString& text) const;
    // Start -1 searches from the first item, ignoring case and wrapping round.
    int FindStringExact(int start, LPCSTR text) const {
        return send(LB_FINDSTRINGEXACT, start, lp(text));
    }
    DWORD_PTR GetItemData(int index) const {
        return static_cast<DWORD_PTR>(send(LB_GETITEMDATA, index, 0));
    }
    int SetItemData(int index, DWORD_PTR data) {
        return send(LB_SETITEMDATA, index, static_cast<LPARAM>(data));
    }

private:
    int send(UINT message, int wParam, LPARAM lParam) const {
        return static_cast<int>(
            ::SendMessageA(m_hWnd, message, static_cast<WPARAM>(wParam), lParam));
    }
    static LPARAM lp(LPCSTR text) { return reinterpret_cast<LPARAM>(text); }
};
