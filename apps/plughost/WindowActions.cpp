/*
 * Turns a script's window lines into operator actions that wait in the operator's queue until
 * their window is open. windowAction picks a builder by the first word, and dialogAction picks one
 * by the third. Actions on a control are made through onControl with the line's control word.
 * onLine wraps a queued action in LineAction, which prefixes failures with its line and can name
 * the window it waits for; whyWaiting reads that back for the runner's report.
 * performReadyWindowActions runs the queue's head only while it is ready, which keeps actions in
 * script order.
 */
#include "WindowActions.h"

#include "ActionHandlers.h"
#include "DialogPrint.h"
#include "ListRowScroll.h"
#include "NamedControl.h"
#include "ScriptRunner.h"
#include "ScriptTyping.h"

#include "win32/ColourDialogLog.h"
#include "win32/Operator.h"
#include "win32/OperatorError.h"
#include "win32/PopupMenuLog.h"
#include "win32/WindowImage.h"

#include <filesystem>
#include <functional>

namespace plughost {

namespace {

// ORs together every ctrl or shift word from index from onward, and any other word adds nothing.
// For example, "ctrl x shift" gives Ctrl|Shift, and a line with no such words gives NoModifiers.
unsigned keyModifiers(const Words& words, size_t from) {
    unsigned mods = win32::NoModifiers;
    for (size_t i = from; i < words.size(); ++i)
        mods |= words[i] == "ctrl" ? win32::Ctrl : words[i] == "shift" ? win32::Shift : 0u;
    return mods;
}

// A word in digits names the dialog by its number; any other word names it by its title.
win32::Target dialogTarget(const std::string& word) {
    return isWhole(word) ? win32::Target::dialog(whole(word)) : win32::Target::titled(word);
}

// A look at a dialog once it is open, described as the script line that asked for it.
class DialogLook : public win32::OperatorAction {
public:
    DialogLook(win32::Target dialog, std::string line, std::function<void(HWND)> look)
        : dialog_(std::move(dialog)), line_(std::move(line)), look_(std::move(look)) {}
    std::string describe() const override { return line_; }
    // Ready as soon as a matching dialog is found. perform looks it up again, so it acts on
    // whichever matching dialog is open at that moment.
    bool ready(win32::ModalLoop*) const override { return win32::findDialog(dialog_) != nullptr; }
    void perform(win32::ModalLoop*) override { look_(win32::findDialog(dialog_)); }

private:
    win32::Target dialog_;
    std::string line_;
    std::function<void(HWND)> look_;
};

// A queued action of a script line: its failures name the line, and while it waits, the line
// and the window it waits for say why.
class LineAction : public win32::OperatorAction {
public:
    // windowOf runs here, so the window a failure names is fixed when the line is queued, not when
    // it waits.
    LineAction(int line, const Words& words, std::unique_ptr<win32::OperatorAction> action)
        : line_(line), verb_(words[0]), window_(windowOf(words)), action_(std::move(action)) {}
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
    // The list of open dialogs is read at the moment of asking, not when the line was queued.
    std::string whyWaiting() const {
        return "line " + std::to_string(line_) + " waits for " + window_ +
               ", which is not open (open dialogs: " + win32::describeOpenDialogs() + ")";
    }

private:
    // The window a queued line is meant for, as a failure names it.
    static std::string windowOf(const Words& words) {
        if (words[0] == "dialog")
            return dialogTarget(words[1]).describe();
        // "print dialogs" waits for no window, so it is named as waiting for nothing.
        if (words[0] == "print" && words[1] == "dialogs")
            return "nothing";
        // "print dialog X" and "picture dialog X" carry the dialog in their third word.
        if (words[0] == "print" || words[0] == "picture")
            return dialogTarget(words[2]).describe();
        if (words[0] == "box")
            return "a message box";
        if (words[0] == "menuitem")
            return "a popup menu";
        // Any other first word is named as the colour dialog.
        return "the colour dialog";
    }

    int line_;
    std::string verb_;
    std::string window_;
    std::unique_ptr<win32::OperatorAction> action_;
};

// The words of the line are checked against the table of actions before it is read here.
std::unique_ptr<win32::OperatorAction> dialogAction(const Words& words) {
    namespace op = win32::op;
    using Target = win32::Target;
    // words[1] is the dialog, words[2] the verb and words[3], where present, the control.
    const Target dialog = dialogTarget(words[1]);
    const std::string& verb = words[2];
    const auto on = [&](ControlAction make) {
        return onControl(dialog, words[3], std::move(make));
    };
    if (verb == "type" || verb == "replace") {
        const std::string text = textFrom(words, 4);
        // The whole line is copied into the closure, so ScriptTyping can build its hint from the
        // line's dialog and control words.
        return on([text, words, replace = verb == "replace"](const Target& c) {
            return std::make_unique<ScriptTyping>(
                replace ? op::replaceText(c, text) : op::type(c, text), words);
        });
    }
    if (verb == "click" || verb == "doubleclick" || verb == "focus") {
        ControlAction make = verb == "click"         ? ControlAction(op::click)
                             : verb == "doubleclick" ? ControlAction(op::doubleClick)
                                                     : ControlAction(op::focus);
        // With no control word, the click, double-click or focus goes to the dialog itself.
        return words.size() > 3 ? on(std::move(make)) : make(dialog);
    }
    if (verb == "choose") {
        // A fifth word in digits chooses by index. Otherwise everything from the fifth word on is
        // the item's text.
        if (isWhole(words[4]))
            return on([index = whole(words[4])](const Target& c) { return op::choose(c, index); });
        return on([text = textFrom(words, 4)](const Target& c) { return op::choose(c, text); });
    }
    if (verb == "dismiss")
        return on(op::dismiss);
    // The key is the fourth word, and any ctrl or shift words after it are held.
    if (verb == "key")
        return op::pressKey(dialog, dialogVirtualKey(words[3]), keyModifiers(words, 4));
    if (verb == "cell" || verb == "doubleclickcell" || verb == "rightclickcell" || verb == "tick") {
        // For tick, the word after the row is on or off and the column is 0. For the cell verbs it
        // is the column, and modifiers start after it. For example, "cell L 4 2 ctrl" clicks row
        // 4, column 2 with Ctrl held.
        const int row = whole(words[4]);
        const unsigned mods = keyModifiers(words, 6);
        const bool ticked = verb == "tick" && words[5] == "on";
        const int column = verb == "tick" ? 0 : whole(words[5]);
        return onControl(dialog, words[3], [=](const Target& list) {
            return afterScrollingTo(
                list, row,
                verb == "doubleclickcell"  ? op::doubleClickCell(list, row, column)
                : verb == "rightclickcell" ? op::rightClickCell(list, row, column)
                : verb == "tick"           ? op::tick(list, row, ticked)
                                           : op::clickCell(list, row, column, mods));
        });
    }
    if (verb == "treeclick" || verb == "treedoubleclick" || verb == "treeexpand") {
        win32::TreePath path;
        // Levels of the path are separated by "/"; a level in digits is the nth item.
        for (size_t start = 0; start <= words[4].size();) {
            const size_t slash = words[4].find('/', start);
            const std::string level = words[4].substr(start, slash - start);
            if (isWhole(level))
                path.emplace_back(whole(level));
            else
                path.emplace_back(level);
            start = slash == std::string::npos ? words[4].size() + 1 : slash + 1;
        }
        // treeexpand with no sixth word expands; a sixth word other than on collapses.
        const bool expand = words.size() < 6 || words[5] == "on";
        return on([verb, path, expand](const Target& tree) {
            return verb == "treeclick"         ? op::clickTreeItem(tree, path)
                   : verb == "treedoubleclick" ? op::doubleClickTreeItem(tree, path)
                                               : op::expandTreeItem(tree, path, expand);
        });
    }
    if (verb == "tab" || verb == "trackbar") {
        // Both take a whole number from the fifth word: the tab index or the trackbar position.
        const int value = whole(words[4]);
        return verb == "tab" ? on([value](const Target& c) { return op::clickTab(c, value); })
                             : on([value](const Target& c) { return op::setTrackbar(c, value); });
    }
    if (verb == "hover")
        return on(op::hover);
    // Any verb not matched above ends in closeBox on the dialog.
    return op::closeBox(dialog);
}

} // namespace

std::unique_ptr<win32::OperatorAction> windowAction(const Words& words) {
    if (words[0] == "dialog")
        return dialogAction(words);
    if (words[0] == "box")
        return win32::answerMessageBox(buttonId(words[1]));
    // A colour answer is three words, red, green and blue, packed with red in the low byte. For
    // example, "colour 255 128 0" gives 255 | 128 << 8 | 0 << 16 = 0x0080FF.
    if (words[0] == "colour") {
        if (words[1] == "cancel")
            return win32::op::cancelColourDialog();
        const auto channel = [&](size_t at) { return static_cast<COLORREF>(whole(words[at])); };
        return win32::op::answerColourDialog(channel(1) | channel(2) << 8 | channel(3) << 16);
    }
    // "menuitem ID|TEXT" or "menuitem dismiss": the plug-in's own popup menus.
    if (words[1] == "dismiss")
        return win32::op::dismissPopup();
    // A word in digits chooses the popup item by its number; otherwise the rest of the line is the
    // item's text.
    if (isWhole(words[1]))
        return win32::op::choosePopupItem(static_cast<unsigned>(whole(words[1])));
    return win32::op::choosePopupItem(textFrom(words, 1));
}

// out is captured by reference, so the stream must outlive the queued action.
std::unique_ptr<win32::OperatorAction> printDialogAction(const Words& words, std::ostream& out) {
    const win32::Target dialog = dialogTarget(words[2]);
    return std::make_unique<DialogLook>(dialog, "print " + dialog.describe(),
                                        [&out](HWND window) { out << dialogContents(window); });
}

std::unique_ptr<win32::OperatorAction> pictureDialogAction(const Words& words) {
    const win32::Target dialog = dialogTarget(words[2]);
    // Made absolute when the line is read, so the file lands relative to the folder that was
    // current then, not when the dialog opens.
    const std::string file = std::filesystem::absolute(words[3]).string();
    return std::make_unique<DialogLook>(
        dialog, "picture " + dialog.describe() + " into " + words[3], [file](HWND window) {
            // A failed save becomes an OperatorError, which a LineAction wrapper prefixes with its
            // line.
            if (!win32::saveWindowPng(window, file))
                throw win32::OperatorError("cannot write " + file);
        });
}

std::unique_ptr<win32::OperatorAction> onLine(int line, const Words& words,
                                              std::unique_ptr<win32::OperatorAction> action) {
    return std::make_unique<LineAction>(line, words, std::move(action));
}

std::string whyWaiting(const win32::OperatorAction& action) {
    // Only a LineAction knows its line. Any other action, or one whose dialog is already open,
    // gives an empty string.
    const auto* line = dynamic_cast<const LineAction*>(&action);
    return line != nullptr && !line->ready(nullptr) ? line->whyWaiting() : "";
}

void actions::window(ScriptRunner& runner, const Words& words) {
    runner.queue(windowAction(words), words);
}

void performReadyWindowActions() {
    win32::OperatorQueue& queue = win32::operatorQueue();
    // Stops at the first head that is not ready rather than skipping it, so a later action never
    // runs before an earlier one.
    while (queue.head() != nullptr && queue.head()->ready(nullptr))
        win32::perform(queue.takeHead());
}

} // namespace plughost
