// What tests read about tracked popup menus, and the operator's answers to them.
#pragma once

#include "win32/CxxApi.h"
#include "win32/OperatorQueue.h"
#include "win32/WinUser.h"

#include <memory>
#include <string>
#include <vector>

namespace win32 {

struct PopupMenuItem {
    std::string text; // empty for a separator
    UINT id;
    UINT flags; // MF_ bits
};

struct PopupMenuRecord {
    POINT point;
    UINT flags;
    HWND owner;
    std::vector<PopupMenuItem> items;
    UINT answer; // the chosen id, 0 when dismissed
};

WIN32_CXX_API const std::vector<PopupMenuRecord>& popupMenuLog();
WIN32_CXX_API void clearPopupMenuLog();

namespace op {
// Chooses the open popup menu's item by id or by exact text; a greyed or disabled item, a
// separator or a missing item fails the action.
WIN32_CXX_API std::unique_ptr<OperatorAction> choosePopupItem(UINT id);
WIN32_CXX_API std::unique_ptr<OperatorAction> choosePopupItem(std::string text);
WIN32_CXX_API std::unique_ptr<OperatorAction> dismissPopup();
} // namespace op

} // namespace win32
