// The paint side of the message queue.
#pragma once

#include <windows.h>

namespace win32 {

// A WM_PAINT for the first invalid visible window (of filter's tree when given).
bool takePaintMessage(HWND filter, MSG* msg);
// Marks the window painted; answers whether the invalidation asked for erasing.
bool validateForPaint(HWND window);
void validateAfterPaint(HWND window);

} // namespace win32
