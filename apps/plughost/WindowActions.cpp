#include "WindowActions.h"

#include "DialogPrint.h"
#include "ScriptRunner.h"

#include "win32/ColourDialogLog.h"
#include "win32/Operator.h"
#include "win32/OperatorError.h"
#include "win32/PopupMenuLog.h"
#include "win32/WindowImage.h"

#include <charconv>
#include <filesystem>
#include <functional>

namespace plughost {

namespace {

using Words = std::vector<std::string>;

int integer(const std::string& word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        throw ScriptError("not a whole number: " + word);
    return value;
}

bool isInteger(const std::string& word) {
    return !word.empty() && word.find_first_not_of("0123456789") == std::string::npos;
}

void need(const Words& words, size_t count, const char* form) {
    if (words.size() < count)
        throw ScriptError(std::string("expected: ") + form);
}

int virtualKey(const std::string& name) {
    struct Key {
        const char* name;
        int code;
    };
    static const Key keys[] = {{"enter", 0x0D},  {"escape", 0x1B}, {"tab", 0x09},
                               {"delete", 0x2E}, {"space", 0x20},  {"up", 0x26},
                               {"down", 0x28},   {"left", 0x25},   {"right", 0x27},
                               {"home", 0x24},   {"end", 0x23},    {"backspace", 0x08}};
    for (const Key& key : keys)
        if (name == key.name)
            return key.code;
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
        return name[0] - 'a' + 'A';
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return name[0];
    throw ScriptError("unknown key: " + name);
}

unsigned keyModifiers(const Words& words, size_t from) {
    unsigned mods = win32::NoModifiers;
    for (size_t i = from; i < words.size(); ++i) {
        if (words[i] == "ctrl")
            mods |= win32::Ctrl;
        else if (words[i] == "shift")
            mods |= win32::Shift;
        else
            throw ScriptError("unknown modifier: " + words[i]);
    }
    return mods;
}

// The rest of the line from a word on, as typed text.
std::string textFrom(const Words& words, size_t from) {
    std::string text;
    for (size_t i = from; i < words.size(); ++i)
        text += (i > from ? " " : "") + words[i];
    return text;
}

win32::Target dialogTarget(const std::string& word) {
    return isInteger(word) ? win32::Target::dialog(integer(word)) : win32::Target::titled(word);
}

// A look at a dialog once it is open, described as the script line that asked for it.
class DialogLook : public win32::OperatorAction {
public:
    DialogLook(win32::Target dialog, std::string line, std::function<void(HWND)> look)
        : dialog_(std::move(dialog)), line_(std::move(line)), look_(std::move(look)) {}
    std::string describe() const override { return line_; }
    bool ready(win32::ModalLoop*) const override { return win32::findDialog(dialog_) != nullptr; }
    void perform(win32::ModalLoop*) override { look_(win32::findDialog(dialog_)); }

private:
    win32::Target dialog_;
    std::string line_;
    std::function<void(HWND)> look_;
};

class LineAction : public win32::OperatorAction {
public:
    LineAction(int line, std::string verb, std::unique_ptr<win32::OperatorAction> action)
        : line_(line), verb_(std::move(verb)), action_(std::move(action)) {}
    std::string describe() const override { return action_->describe(); }
    bool ready(win32::ModalLoop* loop) const override { return action_->ready(loop); }
    void perform(win32::ModalLoop* loop) override {
        try {
            action_->perform(loop);
        } catch (const LineError&) {
            throw;
        } catch (const std::exception& error) {
            throw LineError(linePrefix(line_, verb_) + error.what());
        }
    }

private:
    int line_;
    std::string verb_;
    std::unique_ptr<win32::OperatorAction> action_;
};

std::unique_ptr<win32::OperatorAction> dialogAction(const Words& words) {
    need(words, 3, "dialog ID|CAPTION ACTION ...");
    const win32::Target dialog = dialogTarget(words[1]);
    const std::string& verb = words[2];
    auto control = [&](size_t at) { return dialog.control(integer(words.at(at))); };
    if (verb == "type" || verb == "replace") {
        need(words, 5, "dialog ID type|replace CONTROL TEXT");
        return verb == "type" ? win32::op::type(control(3), textFrom(words, 4))
                              : win32::op::replaceText(control(3), textFrom(words, 4));
    }
    if (verb == "click" || verb == "doubleclick" || verb == "focus") {
        const win32::Target target = words.size() > 3 ? control(3) : dialog;
        return verb == "click"         ? win32::op::click(target)
               : verb == "doubleclick" ? win32::op::doubleClick(target)
                                       : win32::op::focus(target);
    }
    if (verb == "choose") {
        need(words, 5, "dialog ID choose CONTROL INDEX|TEXT");
        return isInteger(words[4]) ? win32::op::choose(control(3), integer(words[4]))
                                   : win32::op::choose(control(3), textFrom(words, 4));
    }
    if (verb == "dismiss") {
        need(words, 4, "dialog ID dismiss COMBO");
        return win32::op::dismiss(control(3));
    }
    if (verb == "key") {
        need(words, 4, "dialog ID key KEY [ctrl] [shift]");
        return win32::op::pressKey(dialog, virtualKey(words[3]), keyModifiers(words, 4));
    }
    if (verb == "cell" || verb == "doubleclickcell" || verb == "rightclickcell") {
        need(words, 6, "dialog ID cell LIST ROW COLUMN [ctrl] [shift]");
        const int row = integer(words[4]), column = integer(words[5]);
        if (verb == "doubleclickcell")
            return win32::op::doubleClickCell(control(3), row, column);
        if (verb == "rightclickcell")
            return win32::op::rightClickCell(control(3), row, column);
        return win32::op::clickCell(control(3), row, column, keyModifiers(words, 6));
    }
    if (verb == "tick") {
        need(words, 6, "dialog ID tick LIST ROW on|off");
        return win32::op::tick(control(3), integer(words[4]), words[5] == "on");
    }
    if (verb == "treeclick" || verb == "treedoubleclick" || verb == "treeexpand") {
        need(words, 5, "dialog ID treeclick|treedoubleclick|treeexpand TREE PATH [on|off]");
        win32::TreePath path;
        // Levels of the path are separated by "/"; a level in digits is the nth item.
        for (size_t start = 0; start <= words[4].size();) {
            const size_t slash = words[4].find('/', start);
            const std::string level = words[4].substr(start, slash - start);
            if (isInteger(level))
                path.emplace_back(integer(level));
            else
                path.emplace_back(level);
            start = slash == std::string::npos ? words[4].size() + 1 : slash + 1;
        }
        if (verb == "treeclick")
            return win32::op::clickTreeItem(control(3), path);
        if (verb == "treedoubleclick")
            return win32::op::doubleClickTreeItem(control(3), path);
        return win32::op::expandTreeItem(control(3), path, words.size() < 6 || words[5] == "on");
    }
    if (verb == "tab" || verb == "trackbar") {
        need(words, 5, "dialog ID tab|trackbar CONTROL INDEX|POSITION");
        return verb == "tab" ? win32::op::clickTab(control(3), integer(words[4]))
                             : win32::op::setTrackbar(control(3), integer(words[4]));
    }
    if (verb == "hover") {
        need(words, 4, "dialog ID hover CONTROL");
        return win32::op::hover(control(3));
    }
    if (verb == "close")
        return win32::op::closeBox(dialog);
    throw ScriptError("unknown dialog action: " + verb);
}

} // namespace

std::unique_ptr<win32::OperatorAction> windowAction(const Words& words) {
    if (words[0] == "dialog")
        return dialogAction(words);
    if (words[0] == "box") {
        need(words, 2, "box ok|cancel|yes|no|BUTTON-ID");
        const std::string& button = words[1];
        const int id = button == "ok"       ? 1
                       : button == "cancel" ? 2
                       : button == "yes"    ? 6
                       : button == "no"     ? 7
                                            : integer(button);
        return win32::answerMessageBox(id);
    }
    if (words[0] == "colour") {
        need(words, 2, "colour R G B|cancel");
        if (words[1] == "cancel")
            return win32::op::cancelColourDialog();
        need(words, 4, "colour R G B|cancel");
        const auto channel = [&](size_t at) {
            return static_cast<COLORREF>(integer(words[at]) & 0xFF);
        };
        return win32::op::answerColourDialog(channel(1) | channel(2) << 8 | channel(3) << 16);
    }
    // "menuitem ID|TEXT" or "menuitem dismiss": the plug-in's own popup menus.
    need(words, 2, "menuitem ID|TEXT|dismiss");
    if (words[1] == "dismiss")
        return win32::op::dismissPopup();
    if (isInteger(words[1]))
        return win32::op::choosePopupItem(static_cast<unsigned>(integer(words[1])));
    return win32::op::choosePopupItem(textFrom(words, 1));
}

std::unique_ptr<win32::OperatorAction> printDialogAction(const Words& words, std::ostream& out) {
    need(words, 3, "print dialog ID|CAPTION");
    const win32::Target dialog = dialogTarget(words[2]);
    return std::make_unique<DialogLook>(dialog, "print " + dialog.describe(),
                                        [&out](HWND window) { out << dialogContents(window); });
}

std::unique_ptr<win32::OperatorAction> pictureDialogAction(const Words& words) {
    need(words, 4, "picture dialog ID|CAPTION FILE");
    if (words[1] != "dialog")
        throw ScriptError("only a dialog can be pictured: picture dialog ID|CAPTION FILE");
    const win32::Target dialog = dialogTarget(words[2]);
    const std::string file = std::filesystem::absolute(words[3]).string();
    return std::make_unique<DialogLook>(
        dialog, "picture " + dialog.describe() + " into " + words[3], [file](HWND window) {
            if (!win32::saveWindowPng(window, file))
                throw win32::OperatorError("cannot write " + file);
        });
}

std::unique_ptr<win32::OperatorAction> onLine(int line, std::string verb,
                                              std::unique_ptr<win32::OperatorAction> action) {
    return std::make_unique<LineAction>(line, std::move(verb), std::move(action));
}

void performReadyWindowActions() {
    win32::OperatorQueue& queue = win32::operatorQueue();
    while (queue.head() != nullptr && queue.head()->ready(nullptr))
        win32::perform(queue.takeHead());
}

} // namespace plughost
