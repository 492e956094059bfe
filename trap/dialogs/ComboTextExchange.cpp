/*
 * Reading takes the chosen entry's text straight from the control through window messages, and
 * showing selects the entry the exact-match search finds. ChooseComboEntry does the same search
 * through the CComboBox wrapper but adds the value when it is missing, so a choice is always made.
 */
#include "ComboTextExchange.h"

void ExchangeComboText(CDataExchange* exchange, int id, CString& value) {
    HWND control = exchange->PrepareCtrl(id);
    if (exchange->m_bSaveAndValidate) {
        char text[MAX_PATH + 1] = "";
        const auto index = static_cast<int>(::SendMessageA(control, CB_GETCURSEL, 0, 0));
        // The length check keeps an entry longer than the buffer from being copied. Such an entry,
        // or no selection (index -1), reads as the empty text.
        if (index >= 0 && ::SendMessageA(control, CB_GETLBTEXTLEN, index, 0) <= MAX_PATH)
            ::SendMessageA(control, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
        value = text;
        return;
    }
    // A start index of -1 searches the whole list from its first entry.
    const LRESULT found = ::SendMessageA(control, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                         reinterpret_cast<LPARAM>(static_cast<LPCSTR>(value)));
    if (found != CB_ERR)
        ::SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
}

void ChooseComboEntry(CComboBox& combo, const CString& value) {
    int index = combo.FindStringExact(-1, value);
    if (index == CB_ERR)
        index = combo.AddString(value);
    combo.SetCurSel(index);
}
