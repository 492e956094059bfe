/*
 * Resolves a control named by its shown text to its id only when the action runs, so a script can
 * name a control of a dialog that is not open yet. onControl hands a digit word straight to make.
 * Any other word becomes a NamedControlAction that waits until the dialog is found. It then
 * searches the dialog's window tree for the one control showing the text, follows a label to the
 * control after it, and builds and performs the real action with that id. Until then, descriptions
 * are made by building the action on a placeholder id and swapping in the quoted text.
 */
#include "NamedControl.h"

#include "ScriptArguments.h"
#include "WindowText.h"

#include "win32/OperatorError.h"

#include <climits>
#include <vector>

namespace plughost {

namespace {

// The text as shown: "&" marks the next letter's underline, "&&" shows one "&".
std::string shownText(const std::string& text) {
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        // A trailing & has nothing after it and is kept as is; "Sa&ve" gives Save and "&&Save"
        // gives &Save.
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// The controls under parent, pages included, that show the text.
void controlsShowing(HWND parent, const std::string& text, std::vector<HWND>& found) {
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        const std::string kind = classOf(child);
        // Pages are searched but never matched themselves; a combo box can match, but its children
        // are not searched.
        if (kind != "#32770" && shownText(textOf(child)) == text)
            found.push_back(child);
        if (kind != "ComboBox")
            controlsShowing(child, text, found);
    }
}

// The control a label names: the first after it that is not a label, as its mnemonic would
// reach.
HWND labelled(HWND label) {
    for (HWND next = GetWindow(label, GW_HWNDNEXT); next != nullptr;
         next = GetWindow(next, GW_HWNDNEXT))
        if (classOf(next) != "Static")
            return next;
    return nullptr;
}

// An id no control has, standing for the named one until its dialog is open.
constexpr int kUnresolved = INT_MIN + 1;

class NamedControlAction : public win32::OperatorAction {
public:
    NamedControlAction(win32::Target dialog, std::string text, ControlAction make)
        : dialog_(std::move(dialog)), text_(std::move(text)), make_(std::move(make)) {}

    std::string describe() const override {
        // The inner action is built on the placeholder id only to take its description; if that
        // text has no "control <id>" in it, the description is left unchanged.
        std::string description = make_(dialog_.control(kUnresolved))->describe();
        const std::string placeholder = "control " + std::to_string(kUnresolved);
        if (const size_t at = description.find(placeholder); at != std::string::npos)
            description.replace(at, placeholder.size(), "control \"" + text_ + "\"");
        return description;
    }
    bool ready(win32::ModalLoop*) const override { return win32::findDialog(dialog_) != nullptr; }
    void perform(win32::ModalLoop* loop) override {
        make_(dialog_.control(controlId()))->perform(loop);
    }

private:
    int controlId() const {
        std::vector<HWND> found;
        controlsShowing(win32::findDialog(dialog_), text_, found);
        std::vector<HWND> shown;
        for (HWND control : found)
            if (IsWindowVisible(control))
                shown.push_back(control);
        // Shown controls win, and hidden ones count only when none is shown, so a hidden duplicate
        // does not block a shown match.
        const std::vector<HWND>& candidates = shown.empty() ? found : shown;
        if (candidates.empty())
            throw win32::OperatorError("cannot " + describe() + ": no control shows \"" + text_ +
                                       "\"");
        if (candidates.size() > 1)
            throw win32::OperatorError("cannot " + describe() + ": " +
                                       std::to_string(candidates.size()) + " controls show \"" +
                                       text_ + "\"; name it by its id");
        HWND control = candidates.front();
        // A matched label stands for the next sibling that is not a label, so a field can be named
        // by the caption beside it.
        if (classOf(control) == "Static") {
            control = labelled(control);
            if (control == nullptr)
                throw win32::OperatorError("cannot " + describe() + ": the label \"" + text_ +
                                           "\" has no control after it");
        }
        return GetDlgCtrlID(control);
    }

    win32::Target dialog_;
    std::string text_;
    ControlAction make_;
};

} // namespace

std::unique_ptr<win32::OperatorAction> onControl(const win32::Target& dialog,
                                                 const std::string& word, ControlAction make) {
    if (isWhole(word))
        return make(dialog.control(whole(word)));
    return std::make_unique<NamedControlAction>(dialog, word, std::move(make));
}

} // namespace plughost
