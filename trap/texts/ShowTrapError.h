// The plug-in's error box: a modal message box with an OK button under the caption
// "Halvorn Trap Error".
#pragma once

#include <windows.h>

#include <cstdint>

// The text of the plug-in's string; answers the box's result.
int32_t ShowTrapError(HWND parent, uint32_t stringId);
// A text made at run time (a failed save, a refused path).
int32_t ShowTrapErrorText(HWND parent, const char* text);
