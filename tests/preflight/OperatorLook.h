// A look at a modal dialog while its loop runs: queued like the operator's actions, it waits for
// the dialog to open and then hands its window to the test.
#pragma once

#include <win32/Operator.h>

#include <functional>
#include <memory>
#include <string>

class OperatorLook : public win32::OperatorAction {
public:
    OperatorLook(win32::Target dialog, std::function<void(HWND)> look)
        : dialog_(std::move(dialog)), look_(std::move(look)) {}
    std::string describe() const override { return "look at " + dialog_.describe(); }
    bool ready(win32::ModalLoop*) const override { return win32::findDialog(dialog_) != nullptr; }
    void perform(win32::ModalLoop*) override { look_(win32::findDialog(dialog_)); }

private:
    win32::Target dialog_;
    std::function<void(HWND)> look_;
};

inline std::unique_ptr<win32::OperatorAction> look(win32::Target dialog,
                                                   std::function<void(HWND)> check) {
    return std::make_unique<OperatorLook>(std::move(dialog), std::move(check));
}
