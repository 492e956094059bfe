// Noting a control's own message that its procedure left to the default window procedure.
#pragma once

#include "WindowTable.h"

namespace win32 {

void noteIfOwnMessage(const Window& window, UINT message);

} // namespace win32
