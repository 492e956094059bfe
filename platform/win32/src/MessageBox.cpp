// Message boxes: a modal window of class "#32770" with a text and its buttons, activated
// through the CBT hooks, answered by the operator.
#include "MessageBoxWindow.h"
#include "ModalWindowScope.h"
#include "WindowTable.h"

#include "win32/MessageBoxLog.h"
#include "win32/ModalLoop.h"
#include "win32/OperatorError.h"
#include "win32/OperatorQueue.h"

namespace win32 {
namespace {

// The text control's id, differing from each button id in buttonsOf, so GetDlgItem for a button
// never finds it.
constexpr int textControlId = 0xFFFF;
constexpr int buttonWidth = 75, buttonHeight = 23, margin = 12;

// One record per shown box, added when it closes or throws, until clearMessageBoxLog.
std::vector<MessageBoxRecord> records;

// The order gives the buttons' left-to-right places and the index MB_DEFBUTTONn picks; any other
// type value gets OK alone.
std::vector<std::pair<int, const char*>> buttonsOf(UINT style) {
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE:
        return {{IDABORT, "Abort"}, {IDRETRY, "Retry"}, {IDIGNORE, "Ignore"}};
    case MB_YESNOCANCEL:
        return {{IDYES, "Yes"}, {IDNO, "No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO:
        return {{IDYES, "Yes"}, {IDNO, "No"}};
    case MB_RETRYCANCEL:
        return {{IDRETRY, "Retry"}, {IDCANCEL, "Cancel"}};
    default:
        return {{IDOK, "OK"}};
    }
}

std::string windowText(HWND window) {
    // A null or unknown handle, such as GetDlgItem finding nothing, gives an empty text.
    Window* record = findWindow(window);
    return record ? record->text : std::string();
}

// Keeps the text and title so AnswerMessageBox can check which box is open.
class MessageBoxLoop : public ModalLoop {
public:
    MessageBoxLoop(HWND box, std::string text, std::string title)
        : ModalLoop("message box", box), text_(std::move(text)), title_(std::move(title)) {}
    std::string describe() const override {
        return "message box \"" + text_ + "\" (title \"" + title_ + "\")";
    }
    const std::string& text() const { return text_; }
    const std::string& title() const { return title_; }

private:
    std::string text_;
    std::string title_;
};

// Creates the box and its children, hidden from nothing: it is a window like any other.
HWND createBox(HWND owner, const std::string& text, const std::string& title, UINT style) {
    auto buttons = buttonsOf(style);
    // Two buttons take 2 * (75 + 12) + 12 = 186 pixels and a 40-character text 40 * 6 + 24 = 264,
    // so the box is 264 wide and 3 * 12 + 14 + 23 = 73 high.
    int width = std::max(static_cast<int>(buttons.size()) * (buttonWidth + margin) + margin,
                         static_cast<int>(text.size()) * 6 + 2 * margin);
    int height = 3 * margin + 14 + buttonHeight;
    HWND box = CreateWindowExA(WS_EX_DLGMODALFRAME | WS_EX_TOPMOST, "#32770", title.c_str(),
                               WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 100, 100, width,
                               height, owner, nullptr, nullptr, nullptr);
    CreateWindowExA(0, "Static", text.c_str(), WS_CHILD | WS_VISIBLE, margin, margin,
                    width - 2 * margin, 14, box, reinterpret_cast<HMENU>(textControlId), nullptr,
                    nullptr);
    // Buttons end one margin from the right: with width 264 and two buttons, they sit at 90 and
    // 177, the last ending at 252.
    int x = width - static_cast<int>(buttons.size()) * (buttonWidth + margin);
    for (auto [id, caption] : buttons) {
        CreateWindowExA(0, "Button", caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP, x,
                        height - margin - buttonHeight, buttonWidth, buttonHeight, box,
                        reinterpret_cast<HMENU>(static_cast<LONG_PTR>(id)), nullptr, nullptr);
        x += buttonWidth + margin;
    }
    return box;
}

// The captions are read back from the button windows, so the log holds their current text.
std::vector<std::pair<int, std::string>> buttonCaptions(HWND box, UINT style) {
    std::vector<std::pair<int, std::string>> result;
    for (auto [id, caption] : buttonsOf(style))
        result.emplace_back(id, windowText(GetDlgItem(box, id)));
    return result;
}

class AnswerMessageBox : public OperatorAction {
public:
    AnswerMessageBox(int id, std::optional<std::string> text, std::optional<std::string> caption)
        : id_(id), text_(std::move(text)), caption_(std::move(caption)) {}

    std::string describe() const override {
        std::string result = "answer the message box with button " + std::to_string(id_);
        if (text_)
            result += " (text \"" + *text_ + "\")";
        if (caption_)
            result += " (title \"" + *caption_ + "\")";
        return result;
    }

    bool ready(ModalLoop* loop) const override {
        // Ready only when the given loop is a message box.
        return dynamic_cast<MessageBoxLoop*>(loop) != nullptr;
    }

    // The expected text and title are checked before any button is pressed; a mismatch throws
    // naming the box that is open.
    void perform(ModalLoop* loop) override {
        auto* box = dynamic_cast<MessageBoxLoop*>(loop);
        if (!box)
            throw OperatorError("cannot " + describe() + ": no message box is open");
        if (text_ && *text_ != box->text())
            throw OperatorError("cannot " + describe() + ": the open box is " + box->describe());
        if (caption_ && *caption_ != box->title())
            throw OperatorError("cannot " + describe() + ": the open box is " + box->describe());
        HWND button = GetDlgItem(box->window(), id_);
        if (!button)
            throw OperatorError("cannot " + describe() + ": " + box->describe() +
                                " has no such button");
        // messageBoxProc turns this command into the end of the loop with the button id.
        SendMessageA(box->window(), WM_COMMAND, MAKEWPARAM(id_, 0),
                     reinterpret_cast<LPARAM>(button));
    }

private:
    int id_;
    std::optional<std::string> text_;
    std::optional<std::string> caption_;
};

} // namespace

LRESULT messageBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    ModalLoop* loop = ModalLoop::innermost();
    switch (message) {
    case WM_COMMAND:
        // Only the innermost loop's own box ends, and only for an id that names one of its
        // children.
        if (loop && loop->window() == box && GetDlgItem(box, LOWORD(wParam)))
            loop->end(LOWORD(wParam));
        return 0;
    case WM_CLOSE:
        // The close box answers Cancel when the box has one, OK for a box with only OK.
        if (loop && loop->window() == box) {
            // A Yes/No or Abort/Retry/Ignore box ignores the close box.
            if (GetDlgItem(box, IDCANCEL))
                loop->end(IDCANCEL);
            else if (GetDlgItem(box, IDOK) && !GetDlgItem(box, IDYES))
                loop->end(IDOK);
        }
        return 0;
    default:
        return DefWindowProcA(box, message, wParam, lParam);
    }
}

const std::vector<MessageBoxRecord>& messageBoxLog() {
    return records;
}
void clearMessageBoxLog() {
    records.clear();
}

int showMessageBox(HWND owner, const char* text, const char* caption, UINT style,
                   const char* titleForNullCaption) {
    // An invalid owner returns 0 with ERROR_INVALID_WINDOW_HANDLE, shows no box and logs nothing.
    if (owner && !IsWindow(owner)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    std::string shownText = text ? text : "";
    // A null caption shows titleForNullCaption, while the record keeps the caption empty, so the
    // log can tell the two apart.
    std::string title = caption ? caption : (titleForNullCaption ? titleForNullCaption : "");
    HWND ownerTop = owner ? topLevelOf(owner) : nullptr;
    HWND box = createBox(ownerTop, shownText, title, style);
    MessageBoxRecord record{
        owner, shownText, caption ? std::optional<std::string>(caption) : std::nullopt,
        title, style,     {},
        0};
    ModalWindowScope scope(box, ownerTop);
    MessageBoxLoop loop(box, shownText, title);
    try {
        SetActiveWindow(box);
        auto buttons = buttonsOf(style);
        // MB_DEFBUTTON2 gives index 1; the index is capped at the last button, so MB_OK with
        // MB_DEFBUTTON3 focuses OK.
        size_t defaultIndex = std::min<size_t>((style & MB_DEFMASK) >> 8, buttons.size() - 1);
        SetFocus(GetDlgItem(box, buttons[defaultIndex].first));
        record.answer = static_cast<int>(loop.run());
    } catch (...) {
        // A box that ends by an exception is logged with answer 0 before the exception goes on.
        record.buttons = buttonCaptions(box, style);
        records.push_back(record);
        throw;
    }
    record.buttons = buttonCaptions(box, style);
    records.push_back(record);
    return record.answer;
}

std::unique_ptr<OperatorAction> answerMessageBox(int buttonId,
                                                 std::optional<std::string> expectedText,
                                                 std::optional<std::string> expectedCaption) {
    return std::make_unique<AnswerMessageBox>(buttonId, std::move(expectedText),
                                              std::move(expectedCaption));
}

} // namespace win32

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    // A null caption shows the title "Error".
    return win32::showMessageBox(owner, text, caption, type, "Error");
}
