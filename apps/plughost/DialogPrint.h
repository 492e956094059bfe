// What an open dialog shows, as text a script prints: every control in window order with its
// id, class, text and states (checks, trackbar positions), and the items of combo boxes, list
// boxes, list views, trees and tab controls. Child dialogs (pages) follow indented under their
// parent.
#pragma once

#include <windows.h>

#include <string>

namespace plughost {

std::string dialogContents(HWND dialog);

} // namespace plughost
