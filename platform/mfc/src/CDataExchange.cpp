/*
 * Dialog data exchange. When m_bSaveAndValidate is false, each DDX_ function writes a value into a
 * control; when true, it reads the value back and validates it. The Prepare calls record the last
 * control touched, so Fail can show a message, focus that control, select an edit's text and throw
 * Failure to abort the exchange. Numbers are parsed strictly from trimmed text. DDV_MinMaxInt
 * checks a range only when saving.
 */
#include "mfc/CDataExchange.h"

#include "mfc/AfxFunctions.h"
#include "mfc/CWnd.h"

#include <cctype>
#include <charconv>
#include <string>

namespace {

// Strips spaces and tabs at both ends. For example "  42\t" gives "42", and all-blank text gives
// "".
std::string trimmed(const CString& text) {
    std::string value(static_cast<LPCSTR>(text));
    size_t first = value.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return value.substr(first, value.find_last_not_of(" \t") - first + 1);
}

// Goes through a CWnd for the handle so the text arrives as a CString.
CString controlText(HWND control) {
    CString text;
    CWnd::FromHandle(control)->GetWindowText(text);
    return text;
}

// Accepts an optional sign followed only by digits, so "", "+" and "12a" fail. A value beyond int,
// such as "99999999999", makes from_chars report an error, and that fails too.
bool parseInt(const std::string& text, int& value) {
    size_t start = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (start == text.size())
        return false;
    for (size_t i = start; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    // from_chars rejects a leading '+', so it is stepped over; a '-' is passed on.
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Digits with at most one point and an optional exponent; no inf, nan or hexadecimal forms.
bool parseDouble(const std::string& text, double& value) {
    // Digits and points are counted together. "1.2.3" fails on two points, "." fails with no
    // digits, and ".5" passes.
    size_t i = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    size_t digits = 0, points = 0;
    for (; i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.');
         ++i)
        text[i] == '.' ? ++points : ++digits;
    if (digits == 0 || points > 1)
        return false;
    // An exponent needs at least one digit: "1e" and "1e+" fail, "1e5" passes.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        size_t exponentDigits = 0;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
            ++exponentDigits;
        if (exponentDigits == 0)
            return false;
    }
    // Any text left over fails, for example "0x1" or "3 4".
    if (i != text.size())
        return false;
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    // A value beyond double's range, such as "1e999", makes from_chars report an error, so it
    // fails.
    auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Six significant digits in general format. For example 3.14159265 shows as "3.14159" and 1e20 as
// "1e+20"; if formatting fails the result is "".
std::string displayDouble(double value) {
    char buffer[64];
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

} // namespace

HWND CDataExchange::PrepareCtrl(int id) {
    // Looks the control up by id in the dialog, giving null when there is none. The edit flag is
    // cleared so Fail does not select text in a non-edit control.
    m_lastControl = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
    m_lastWasEdit = false;
    return m_lastControl;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
    PrepareCtrl(id);
    m_lastWasEdit = true;
    return m_lastControl;
}

// Never returns normally, because Failure is thrown after the message and the focus change.
void CDataExchange::Fail(LPCSTR prompt) {
    if (prompt)
        AfxMessageBox(prompt, MB_OK | MB_ICONEXCLAMATION);
    if (m_lastControl && ::IsWindow(m_lastControl)) {
        ::SetFocus(m_lastControl);
        // EM_SETSEL with 0 and -1 selects all of the text so it can be retyped.
        if (m_lastWasEdit)
            ::SendMessageA(m_lastControl, EM_SETSEL, 0, -1);
    }
    throw Failure{};
}

void DDX_Text(CDataExchange* exchange, int id, int& value) {
    HWND control = exchange->PrepareEditCtrl(id);
    // Loading writes decimal text. When saving, a parse failure throws inside Fail before the
    // assignment, so value keeps its old contents.
    if (!exchange->m_bSaveAndValidate) {
        ::SetWindowTextA(control, std::to_string(value).c_str());
        return;
    }
    int parsed = 0;
    if (!parseInt(trimmed(controlText(control)), parsed))
        exchange->Fail("Please enter an integer.");
    value = parsed;
}

void DDX_Text(CDataExchange* exchange, int id, double& value) {
    HWND control = exchange->PrepareEditCtrl(id);
    if (!exchange->m_bSaveAndValidate) {
        ::SetWindowTextA(control, displayDouble(value).c_str());
        return;
    }
    double parsed = 0;
    if (!parseDouble(trimmed(controlText(control)), parsed))
        exchange->Fail("Please enter a number.");
    value = parsed;
}

void DDX_Text(CDataExchange* exchange, int id, float& value) {
    // Goes through double, so a float gets the same parsing and six-digit display; saving narrows
    // the result and may round it.
    double wide = value;
    DDX_Text(exchange, id, wide);
    value = static_cast<float>(wide);
}

void DDX_Text(CDataExchange* exchange, int id, CString& value) {
    HWND control = exchange->PrepareEditCtrl(id);
    // Text is taken as is, with no trimming or validation.
    if (exchange->m_bSaveAndValidate)
        value = controlText(control);
    else
        ::SetWindowTextA(control, value);
}

void DDX_Check(CDataExchange* exchange, int id, int& value) {
    HWND control = exchange->PrepareCtrl(id);
    // BM_GETCHECK answers 0, 1 or 2, where 2 means indeterminate.
    if (exchange->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessageA(control, BM_GETCHECK, 0, 0));
    else
        ::SendMessageA(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_Radio(CDataExchange* exchange, int id, int& value) {
    // Buttons are counted from the first. When saving, value stays -1 if none is checked.
    HWND first = exchange->PrepareCtrl(id);
    if (exchange->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    // The group runs from this button to the next control with WS_GROUP.
    for (HWND button = first; button; button = ::GetWindow(button, GW_HWNDNEXT), ++index) {
        // The first button is never a stop even though it usually carries WS_GROUP itself. For
        // example, three radios followed by a WS_GROUP control get indexes 0 to 2.
        if (button != first && (::GetWindowLongA(button, GWL_STYLE) & WS_GROUP))
            break;
        if (exchange->m_bSaveAndValidate) {
            if (::SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED)
                value = index;
        } else {
            ::SendMessageA(button, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
}

void DDX_CBIndex(CDataExchange* exchange, int id, int& index) {
    HWND control = exchange->PrepareCtrl(id);
    // Saving answers CB_ERR (-1) when nothing is selected; loading -1 clears the selection.
    if (exchange->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessageA(control, CB_GETCURSEL, 0, 0));
    else
        ::SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_Slider(CDataExchange* exchange, int id, int& position) {
    HWND control = exchange->PrepareCtrl(id);
    // TRUE makes the slider redraw at the new position.
    if (exchange->m_bSaveAndValidate)
        position = static_cast<int>(::SendMessageA(control, TBM_GETPOS, 0, 0));
    else
        ::SendMessageA(control, TBM_SETPOS, TRUE, position);
}

void DDX_CBString(CDataExchange* exchange, int id, CString& value) {
    HWND control = exchange->PrepareCtrl(id);
    if (exchange->m_bSaveAndValidate) {
        value = controlText(control);
        return;
    }
    // Searches from the start of the list (wParam -1) for the first item that begins with value.
    // If none matches, the text goes into the edit part instead.
    if (::SendMessageA(control, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                       reinterpret_cast<LPARAM>(static_cast<LPCSTR>(value))) == CB_ERR)
        ::SetWindowTextA(control, value);
}

void DDX_Control(CDataExchange* exchange, int id, CWnd& control) {
    // Subclasses only once; on later exchanges m_hWnd is already set and nothing happens.
    if (!control.m_hWnd)
        control.SubclassWindow(exchange->PrepareCtrl(id));
}

void DDV_MinMaxInt(CDataExchange* exchange, int value, int minimum, int maximum) {
    // Checks only when saving. Called right after the DDX for the same control, it lets Fail focus
    // that control.
    if (exchange->m_bSaveAndValidate && (value < minimum || value > maximum))
        exchange->Fail(("Please enter an integer between " + std::to_string(minimum) + " and " +
                        std::to_string(maximum) + ".")
                           .c_str());
}
