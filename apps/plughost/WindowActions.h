// Script actions meant for the plug-ins' windows: dialogs and their controls, message boxes,
// popup menus. They join the operator's queue, where a modal loop runs them, or where the
// runner performs them as soon as their window is open.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace win32 {
class OperatorAction;
}

namespace plughost {

// The action a "dialog ...", "box ...", "menuitem ..." or "colour ..." line describes, its words
// checked against the table of actions.
std::unique_ptr<win32::OperatorAction> windowAction(const std::vector<std::string>& words);

// "print dialog ID|CAPTION": prints what the dialog shows to out once it is open.
std::unique_ptr<win32::OperatorAction> printDialogAction(const std::vector<std::string>& words,
                                                         std::ostream& out);
// "picture dialog ID|CAPTION FILE": saves the dialog as a PNG once it is open.
std::unique_ptr<win32::OperatorAction> pictureDialogAction(const std::vector<std::string>& words);

// The action, its failures named as coming from the script line (a failure inside it that
// names its own line, an inner action's, is left as it is).
std::unique_ptr<win32::OperatorAction> onLine(int line, const std::vector<std::string>& words,
                                              std::unique_ptr<win32::OperatorAction> action);
// Why a queued action of a script line waits: its line and the window it is meant for, which is
// not open; empty for an action that is ready or comes from no script line.
std::string whyWaiting(const win32::OperatorAction& action);

// Performs the queued actions at the head of the operator's queue whose window is open, in
// order, stopping at the first that is not (an answer the host takes, or a window not open).
void performReadyWindowActions();

} // namespace plughost
