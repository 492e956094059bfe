// Groups and tab order of a dialog's controls.
#pragma once

#include "WindowTable.h"

#include <vector>

namespace win32 {

// The controls of control's group among its siblings: from the WS_GROUP control at or before it
// up to, not including, the next WS_GROUP control.
std::vector<HWND> groupOf(HWND control);
// Visible, enabled WS_TABSTOP controls of a dialog in tab order, child dialogs (pages) included.
std::vector<HWND> tabOrder(HWND dialog);
// The outermost dialog that holds the window (a tab page's controls belong to its sheet's
// dialog).
HWND holdingDialog(HWND window);
bool isDialogWindow(HWND window);

} // namespace win32
