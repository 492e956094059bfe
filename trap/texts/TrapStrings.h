// The reader that turns an id of Tarnwick's own strings (TrapStringIds.h) into its text.
#pragma once

#include "TrapStringIds.h"

#include <afx.h>

// The text of the string from the plug-in module's string table; the built-in text of the
// error caption, the undo prefixes and titles and the parameter-set texts while the module
// carries no table for them; "" for any other missing id.
CString LoadTrapString(UINT id);
