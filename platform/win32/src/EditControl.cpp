// Single-line edits: text, selection and caret, typing, read-only and length limit, with
// EN_UPDATE / EN_CHANGE for every change and EN_SETFOCUS / EN_KILLFOCUS.
#include "ControlProcs.h"
#include "ControlSupport.h"

#include "win32/WinDialogs.h"
#include "win32/WinGeometry.h"

#include <algorithm>

namespace win32 {
namespace {

// Fixed-pitch layout: character i covers x = 1 + 6i .. 6 + 6i of the client area.
constexpr int charWidth = 6;

// Anchor and caret are byte indexes into the window text, and the selection lies between them in
// either order. The caret sits before the anchor after a leftward extension. Modified is set by
// every user change and cleared by WM_SETTEXT.
struct EditData : ControlData {
    size_t anchor = 0;
    size_t caret = 0;
    size_t limit = 0x7FFFFFFE;
    size_t firstVisible = 0; // auto-scroll offset in characters
    bool modified = false;
};

std::string& textOf(HWND edit) {
    return findWindow(edit)->text;
}

size_t selStart(const EditData& data) {
    return std::min(data.anchor, data.caret);
}
size_t selEnd(const EditData& data) {
    return std::max(data.anchor, data.caret);
}

// Visible counts whole characters in the client width less the border, with at least one. A width
// of 62 gives 10, so caret 15 with firstVisible 0 moves firstVisible to 5. The caret may rest just
// past the last visible character.
void scrollToCaret(HWND edit, EditData& data) {
    RECT client;
    GetClientRect(edit, &client);
    size_t visible = static_cast<size_t>(std::max<LONG>(1, (client.right - 2) / charWidth));
    if (data.caret < data.firstVisible)
        data.firstVisible = data.caret;
    else if (data.caret > data.firstVisible + visible)
        data.firstVisible = data.caret - visible;
}

// EN_CHANGE is sent only if the edit still exists after the EN_UPDATE handler.
void changed(HWND edit) {
    dataOf<EditData>(edit).modified = true;
    InvalidateRect(edit, nullptr, TRUE);
    notifyCommand(edit, EN_UPDATE);
    if (IsWindow(edit))
        notifyCommand(edit, EN_CHANGE);
}

// Replaces the selection with text (cut to the limit); answers whether anything changed.
bool replaceSelection(HWND edit, const std::string& inserted) {
    EditData& data = dataOf<EditData>(edit);
    std::string& text = textOf(edit);
    size_t start = selStart(data), end = selEnd(data);
    // Room is the limit less the text that stays outside the selection, never below zero. With
    // limit 5 and "bc" selected in "abcd", two characters stay and room is 3. Text already past
    // the limit gives room 0.
    size_t room = data.limit - std::min(data.limit, text.size() - (end - start));
    std::string piece = inserted.substr(0, room);
    // EN_MAXTEXT comes only when nothing fits and there is no selection to remove. A selection is
    // still deleted when none of the insertion fits. A partly cut insertion sends no EN_MAXTEXT.
    if (piece.size() < inserted.size() && start == end && piece.empty()) {
        notifyCommand(edit, EN_MAXTEXT);
        return false;
    }
    if (start == end && piece.empty())
        return false;
    text.replace(start, end - start, piece);
    data.anchor = data.caret = start + piece.size();
    scrollToCaret(edit, data);
    return true;
}

void moveCaret(HWND edit, size_t to, bool extend) {
    EditData& data = dataOf<EditData>(edit);
    // The target is clamped to the text length, so VK_RIGHT at the end stays put. Extending keeps
    // the anchor, which is how shift with an arrow grows the selection.
    data.caret = std::min(to, textOf(edit).size());
    if (!extend)
        data.anchor = data.caret;
    scrollToCaret(edit, data);
}

void typeCharacter(HWND edit, unsigned char character) {
    if (hasStyle(edit, ES_READONLY))
        return;
    EditData& data = dataOf<EditData>(edit);
    bool didChange = false;
    // Without a selection, backspace first selects the character before the caret and then deletes
    // it. At position 0 the selection stays empty and nothing changes.
    if (character == '\b') {
        if (selStart(data) == selEnd(data) && data.caret > 0)
            data.anchor = data.caret - 1;
        didChange = replaceSelection(edit, "");
    } else if (character >= 0x20 && character != 0x7F) {
        didChange = replaceSelection(edit, std::string(1, static_cast<char>(character)));
    }
    if (didChange)
        changed(edit);
}

void pressKey(HWND edit, WPARAM key) {
    EditData& data = dataOf<EditData>(edit);
    // GetKeyState sets the high bit, which makes the value negative, while the key is down.
    bool shift = GetKeyState(VK_SHIFT) < 0;
    size_t length = textOf(edit).size();
    switch (key) {
    case VK_LEFT:
        moveCaret(edit, data.caret > 0 ? data.caret - 1 : 0, shift);
        break;
    case VK_RIGHT:
        moveCaret(edit, data.caret + 1, shift);
        break;
    case VK_HOME:
        moveCaret(edit, 0, shift);
        break;
    case VK_END:
        moveCaret(edit, length, shift);
        break;
    case VK_DELETE:
        if (hasStyle(edit, ES_READONLY))
            break;
        // Delete mirrors backspace: it selects the character after the caret unless a selection
        // exists or the caret is at the end.
        if (selStart(data) == selEnd(data) && data.caret < length)
            data.anchor = data.caret + 1;
        if (replaceSelection(edit, ""))
            changed(edit);
        break;
    case VK_UP:
    case VK_DOWN:
        // The edit of a combo box passes vertical arrows to its combo.
        if (Window* window = findWindow(edit); window && window->parent) {
            Window* parent = findWindow(window->parent);
            if (parent && parent->className == "ComboBox")
                SendMessageA(window->parent, WM_KEYDOWN, key, 0);
        }
        break;
    default:
        break;
    }
}

} // namespace

LRESULT editProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        dataOf<EditData>(edit);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_SETTEXT: {
        // Text set by code replaces everything, puts the caret at the start and notifies, even
        // when the text is the same.
        textOf(edit) = textArgument(lParam);
        EditData& data = dataOf<EditData>(edit);
        data.anchor = data.caret = data.firstVisible = 0;
        data.modified = false;
        InvalidateRect(edit, nullptr, TRUE);
        notifyCommand(edit, EN_UPDATE);
        if (IsWindow(edit))
            notifyCommand(edit, EN_CHANGE);
        return TRUE;
    }
    case WM_CHAR:
        typeCharacter(edit, static_cast<unsigned char>(wParam));
        return 0;
    case WM_KEYDOWN:
        pressKey(edit, wParam);
        return 0;
    case WM_CLEAR:
        if (!hasStyle(edit, ES_READONLY) && replaceSelection(edit, ""))
            changed(edit);
        return 0;
    case EM_REPLACESEL:
        if (replaceSelection(edit, textArgument(lParam)))
            changed(edit);
        return 0;
    case EM_GETSEL: {
        EditData& data = dataOf<EditData>(edit);
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(selStart(data));
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(selEnd(data));
        // MAKELONG keeps only 16 bits of each position. The pointer outputs carry the full values.
        return MAKELONG(selStart(data), selEnd(data));
    }
    case EM_SETSEL: {
        EditData& data = dataOf<EditData>(edit);
        size_t length = textOf(edit).size();
        auto start = static_cast<int>(wParam), end = static_cast<int>(lParam);
        if (start < 0) {
            // -1 removes the selection and leaves the caret where it is.
            data.anchor = data.caret;
            return 0;
        }
        data.anchor = std::min(static_cast<size_t>(start), length);
        // An end of -1 selects to the end, so (2, -1) on "hello" gives anchor 2 and caret 5. This
        // message neither scrolls nor repaints.
        data.caret = end < 0 ? length : std::min(static_cast<size_t>(end), length);
        return 0;
    }
    case EM_SCROLLCARET:
        scrollToCaret(edit, dataOf<EditData>(edit));
        return TRUE;
    case EM_LIMITTEXT:
        // Zero restores the default, largest limit.
        dataOf<EditData>(edit).limit = wParam ? wParam : 0x7FFFFFFE;
        return 0;
    case EM_GETLIMITTEXT:
        return static_cast<LRESULT>(dataOf<EditData>(edit).limit);
    case EM_SETREADONLY:
        if (Window* window = findWindow(edit))
            window->style = wParam ? window->style | ES_READONLY : window->style & ~ES_READONLY;
        InvalidateRect(edit, nullptr, TRUE);
        return TRUE;
    case EM_GETMODIFY:
        return dataOf<EditData>(edit).modified;
    case EM_SETMODIFY:
        dataOf<EditData>(edit).modified = wParam != 0;
        return 0;
    case EM_CHARFROMPOS: {
        LONG x = static_cast<short>(LOWORD(lParam));
        size_t first = dataOf<EditData>(edit).firstVisible;
        // X is read as a signed short, so a point left of the text gives the first visible
        // character. With x 14 and firstVisible 3 the index is 3 + 13 / 6 = 5, clamped to the text
        // length.
        size_t index = x < 1 ? first : first + static_cast<size_t>((x - 1) / charWidth);
        return MAKELONG(std::min(index, textOf(edit).size()), 0);
    }
    case WM_LBUTTONDOWN: {
        // When takeFocusForClick refuses, the caret does not move.
        if (!takeFocusForClick(edit))
            return 0;
        LRESULT at = editProc(edit, EM_CHARFROMPOS, 0, lParam);
        moveCaret(edit, LOWORD(at), false);
        return 0;
    }
    case WM_SETFOCUS:
        notifyCommand(edit, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        notifyCommand(edit, EN_KILLFOCUS);
        return 0;
    case WM_ENABLE:
        InvalidateRect(edit, nullptr, TRUE);
        return 0;
    case WM_PAINT:
        paintControl(edit);
        return 0;
    default:
        return DefWindowProcA(edit, message, wParam, lParam);
    }
}

// Reading helpers for the caret of the focused edit.
bool editCaret(HWND edit, size_t& caret, size_t& firstVisible) {
    // ControlOf gives null for a window without EditData, so focus on anything but an edit answers
    // false.
    auto* data = controlOf<EditData>(edit);
    if (!data)
        return false;
    caret = data->caret;
    firstVisible = data->firstVisible;
    return true;
}

} // namespace win32

BOOL GetCaretPos(LPPOINT point) {
    if (!point)
        return FALSE;
    // X is 1 + 6 × (caret − firstVisible), and y is always 1. Caret 7 with firstVisible 3 gives x
    // 25. A caret before firstVisible gives x 1.
    size_t caret = 0, first = 0;
    if (!win32::editCaret(GetFocus(), caret, first)) {
        *point = {0, 0};
        return FALSE;
    }
    *point = {static_cast<LONG>(1 + 6 * (caret - std::min(caret, first))), 1};
    return TRUE;
}
