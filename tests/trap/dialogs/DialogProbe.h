// An operator action that only looks: queued between the operator's actions on a modal dialog,
// it runs a check while the dialog is open, in the order the actions run.
#pragma once

#include <win32/Operator.h>

#include <functional>
#include <memory>

inline std::unique_ptr<win32::OperatorAction> probe(win32::Target dialog,
                                                    std::function<void()> look) {
    return win32::op::look(std::move(dialog), [look = std::move(look)](HWND) { look(); });
}
