// The reader that turns an id of Brevolt's own strings (ScreenStringIds.h) into its text.
#pragma once

#include "ScreenStringIds.h"

#include <afx.h>

// The text of the string from the plug-in module's string table; the built-in text of the
// server messages and of "Note" while the module carries no table for them; "" for any other
// missing id.
CString LoadScreenString(UINT id);
