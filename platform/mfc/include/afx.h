// The MFC stand-in's core header: Windows, 8-bit CString and the string collections.
#pragma once

#include <windows.h>

#include "mfc/CString.h"
#include "mfc/CStringArray.h"
