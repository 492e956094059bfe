// A dialog's control named in a script by its id or by the text it shows, as a person finds it
// on the screen.
#pragma once

#include "win32/Operator.h"

#include <functional>
#include <memory>
#include <string>

namespace plughost {

// Makes the action once the control's target is known.
using ControlAction =
    std::function<std::unique_ptr<win32::OperatorAction>(const win32::Target& control)>;

// The action on the control of the dialog that word names: the control with that id when the
// word is digits; else the one control that shows that text (its '&' marks left out), looked
// for when the dialog is open, where a label's text names the control after the label.
std::unique_ptr<win32::OperatorAction> onControl(const win32::Target& dialog,
                                                 const std::string& word, ControlAction make);

} // namespace plughost
