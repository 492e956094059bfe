// CComboBox: a combo box's messages as methods.
#pragma once

#include "mfc/CWnd.h"

// A combo box of the system "ComboBox" class; each message goes through the private send, which
// answers an int so CB_ERR stays -1.
class CComboBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CWnd::Create("ComboBox", "", style, rect, parent, id);
    }
    // Answers the new item's zero-based index, which in a CBS_SORT box is its sorted place, or
    // CB_ERR or CB_ERRSPACE.
    int AddString(LPCSTR text) { return send(CB_ADDSTRING, 0, lp(text)); }
    // Index -1 appends; the item lands at the given index even in a sorted box.
    int InsertString(int index, LPCSTR text) { return send(CB_INSERTSTRING, index, lp(text)); }
    int DeleteString(UINT index) { return send(CB_DELETESTRING, index, 0); }
    void ResetContent() { SendMessage(CB_RESETCONTENT); }
    int GetCount() const { return send(CB_GETCOUNT, 0, 0); }
    int GetCurSel() const { return send(CB_GETCURSEL, 0, 0); }
    int SetCurSel(int index) { return send(CB_SETCURSEL, index, 0); }
    int GetLBTextLen(int index) const { return send(CB_GETLBTEXTLEN, index, 0); }
    void GetLBText(int index, CString& text) const;
    // The buffer must hold GetLBTextLen(index) + 1 bytes for the terminator.
    int GetLBText(int index, LPSTR buffer) const {
        return send(CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(buffer));
    }
    // Start -1 searches from the first item; the match ignores case and wraps back to the items
    // before start.
    int FindStringExact(int start, LPCSTR text) const {
        return send(CB_FINDSTRINGEXACT, start, lp(text));
    }
    int SelectString(int start, LPCSTR text) { return send(CB_SELECTSTRING, start, lp(text)); }
    int SetItemHeight(int index, UINT height) {
        return send(CB_SETITEMHEIGHT, index, static_cast<LPARAM>(height));
    }
    int GetItemHeight(int index) const { return send(CB_GETITEMHEIGHT, index, 0); }
    BOOL LimitText(int limit) { return send(CB_LIMITTEXT, limit, 0); }
    // Both ends are packed into the 16-bit halves of lParam, so start -1 removes the selection and
    // end -1 runs to the end of the text.
    BOOL SetEditSel(int start, int end) { return send(CB_SETEDITSEL, 0, MAKELPARAM(start, end)); }
    DWORD_PTR GetItemData(int index) const {
        return static_cast<DWORD_PTR>(send(CB_GETITEMDATA, index, 0));
    }
    int SetItemData(int index, DWORD_PTR data) {
        return send(CB_SETITEMDATA, index, static_cast<LPARAM>(data));
    }
    void ShowDropDown(BOOL show = TRUE) { SendMessage(CB_SHOWDROPDOWN, show); }
    BOOL GetDroppedState() const { return send(CB_GETDROPPEDSTATE, 0, 0); }

private:
    int send(UINT message, int wParam, LPARAM lParam) const {
        return static_cast<int>(
            ::SendMessageA(m_hWnd, message, static_cast<WPARAM>(wParam), lParam));
    }
    static LPARAM lp(LPCSTR text) { return reinterpret_cast<LPARAM>(text); }
};
