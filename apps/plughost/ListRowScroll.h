// A list view's row scrolled into view before an action on it, as a person scrolls to a row
// below the visible ones before clicking it.
#pragma once

#include "win32/Operator.h"

#include <memory>

namespace plughost {

std::unique_ptr<win32::OperatorAction>
afterScrollingTo(const win32::Target& list, int row, std::unique_ptr<win32::OperatorAction> action);

} // namespace plughost
