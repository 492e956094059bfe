// Bitmaps and cursors of Brevolt's module. They are looked up in the module the host loaded,
// then in the module this code is in (the same one unless the plug-in is linked into another
// program).
#pragma once

#include "ScreenCommandIds.h"

#include <afxwin.h>

// A new bitmap; the caller deletes it. Null when neither module has it.
HBITMAP LoadScreenBitmap(UINT id);
// Loads the two tool cursors; they are kept for the whole run and never freed.
void LoadScreenToolCursors();
// The tool cursor of that id, loaded on first use when the cursors were not loaded yet.
HCURSOR ScreenToolCursor(UINT id);
