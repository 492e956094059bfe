/*
 * Shows the plug-in's OK-only error box, with the caption, and for ShowTrapError also the text,
 * loaded from the plug-in's strings. The box's result is passed back.
 */
#include "ShowTrapError.h"

#include "TrapStrings.h"

int32_t ShowTrapError(HWND parent, uint32_t stringId) {
    return ShowTrapErrorText(parent, LoadTrapString(stringId));
}

int32_t ShowTrapErrorText(HWND parent, const char* text) {
    return MessageBoxA(parent, text, LoadTrapString(IDS_TRAP_ERROR_CAPTION), MB_OK);
}
