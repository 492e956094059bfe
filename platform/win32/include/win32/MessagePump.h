// What every loop that pumps the thread's queue does with a message: the PreTranslateMessage
// walk from the message's window up its parents (a top-level window's owner after it), then
// translation and dispatch when nobody took it. The MFC layer registers its windows' walk steps.
#pragma once

#include "win32/CxxApi.h"
#include "win32/WinUser.h"

namespace win32 {

using PreTranslateStep = BOOL (*)(void* context, MSG* msg);

// Sets (or with a null step removes) the window's step of the walk.
WIN32_CXX_API void setPreTranslateStep(HWND window, PreTranslateStep step, void* context);
WIN32_CXX_API bool hasPreTranslateStep(HWND window);
// Runs the walk; true when a step took the message.
WIN32_CXX_API bool preTranslateWalk(MSG& msg);
// The walk, then TranslateMessage and DispatchMessage.
WIN32_CXX_API void processMessage(MSG& msg);

} // namespace win32
