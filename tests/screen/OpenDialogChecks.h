// An operator step that only looks: it runs a check on a dialog while its modal loop runs, in
// its turn among the queued actions, and reads controls the way a person sees them.
#pragma once

#include <win32/Operator.h>
#include <win32/OperatorQueue.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

class Inspect : public win32::OperatorAction {
public:
    Inspect(int dialogId, std::function<void(HWND)> check)
        : dialogId_(dialogId), check_(std::move(check)) {}
    std::string describe() const override { return "inspect dialog " + std::to_string(dialogId_); }
    bool ready(win32::ModalLoop*) const override { return dialog() != nullptr; }
    void perform(win32::ModalLoop*) override { check_(dialog()); }

private:
    HWND dialog() const { return win32::findDialog(win32::Target::dialog(dialogId_)); }

    int dialogId_;
    std::function<void(HWND)> check_;
};

inline void QueueInspection(int dialogId, std::function<void(HWND)> check) {
    win32::operatorQueue().push(std::make_unique<Inspect>(dialogId, std::move(check)));
}

inline bool ItemEnabled(HWND dialog, int id) {
    return IsWindowEnabled(GetDlgItem(dialog, id)) != 0;
}

inline std::string ItemText(HWND dialog, int id) {
    char text[512] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}
