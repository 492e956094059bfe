/*
 * Wraps a type or replace action on a dialog's control. Describing and readiness pass straight
 * through. When performing reports an untypeable control, the failure is rethrown with the script
 * line that does reach that kind of control. The hint reuses the dialog and control words of the
 * original line.
 */
#include "ScriptTyping.h"

#include "win32/OperatorError.h"

namespace plughost {

namespace {

// Quotes a word with a blank or '#' so the hint splits back into the same word, e.g. Save As is
// shown as "Save As".
std::string quotedIfBlank(const std::string& word) {
    return word.find_first_of(" #") == std::string::npos ? word : "\"" + word + "\"";
}

} // namespace

ScriptTyping::ScriptTyping(std::unique_ptr<win32::OperatorAction> typing, const Words& words)
    : typing_(std::move(typing)), dialog_(words[1]), control_(words[3]) {}

std::string ScriptTyping::describe() const {
    return typing_->describe();
}

bool ScriptTyping::ready(win32::ModalLoop* loop) const {
    return typing_->ready(loop);
}

void ScriptTyping::perform(win32::ModalLoop* loop) {
    try {
        typing_->perform(loop);
    } catch (const win32::UntypeableControlError& error) {
        throw win32::OperatorError(error.what() + std::string("; ") + way(error.kind()));
    }
}

std::string ScriptTyping::way(const std::string& kind) const {
    const std::string line = "dialog " + quotedIfBlank(dialog_) + " ";
    const std::string control = quotedIfBlank(control_);
    if (kind == "list view")
        return "click a cell first (" + line + "cell " + control + " ROW COLUMN), then type or key";
    if (kind == "tree view")
        return "use treeclick, treeexpand or key";
    if (kind == "tab control")
        return "use " + line + "tab " + control + " INDEX";
    if (kind == "trackbar")
        return "use " + line + "trackbar " + control + " POSITION";
    if (kind == "label")
        return "name the control after it by the label's text";
    // Any kind not named above falls back to the click form of the same line.
    return "use " + line + "click " + control;
}

} // namespace plughost
