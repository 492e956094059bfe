// An operator action that only looks: queued between the operator's actions on a modal dialog,
// it runs a check while the dialog is open, in the order the actions run.
#pragma once

#include <win32/Operator.h>
#include <win32/OperatorQueue.h>

#include <functional>
#include <memory>
#include <string>

class DialogProbe : public win32::OperatorAction {
public:
    DialogProbe(win32::Target dialog, std::function<void()> look)
        : dialog_(std::move(dialog)), look_(std::move(look)) {}
    std::string describe() const override { return "look at the open dialog"; }
    bool ready(win32::ModalLoop*) const override { return win32::findDialog(dialog_) != nullptr; }
    void perform(win32::ModalLoop*) override { look_(); }

private:
    win32::Target dialog_;
    std::function<void()> look_;
};

inline std::unique_ptr<win32::OperatorAction> probe(win32::Target dialog,
                                                    std::function<void()> look) {
    return std::make_unique<DialogProbe>(std::move(dialog), std::move(look));
}
