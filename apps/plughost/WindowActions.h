// Script actions meant for the plug-ins' windows: dialogs and their controls, message boxes,
// popup menus. They join the operator's queue, where a modal loop runs them, or where the
// runner performs them as soon as their window is open.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace win32 {
class OperatorAction;
}

namespace plughost {

// The action a "dialog ...", "box ...", "menuitem ..." or "colour ..." line describes; throws
// ScriptError for a line it cannot read.
std::unique_ptr<win32::OperatorAction> windowAction(const std::vector<std::string>& words);

// Performs the queued actions at the head of the operator's queue whose window is open, in
// order, stopping at the first that is not (an answer the host takes, or a window not open).
void performReadyWindowActions();

} // namespace plughost
