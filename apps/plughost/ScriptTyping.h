// Typing on a dialog's control from a script line: a control that takes no typing where it
// stands (a list view with no cell editor open, a tree, a button, a tab control) fails naming the
// script's way to reach it.
#pragma once

#include "ScriptArguments.h"

#include "win32/Operator.h"

#include <memory>
#include <string>

namespace plughost {

class ScriptTyping : public win32::OperatorAction {
public:
    // typing: the operator's type or replace action; words: the script line's words.
    ScriptTyping(std::unique_ptr<win32::OperatorAction> typing, const Words& words);
    std::string describe() const override;
    bool ready(win32::ModalLoop* loop) const override;
    void perform(win32::ModalLoop* loop) override;

private:
    // The script's way to reach a control of that kind.
    std::string way(const std::string& kind) const;

    std::unique_ptr<win32::OperatorAction> typing_;
    std::string dialog_;
    std::string control_;
};

} // namespace plughost
