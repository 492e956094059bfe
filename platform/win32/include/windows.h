// The Win32 stand-in: one header for plug-in code, as on Windows.
#pragma once

#include "win32/WinTypes.h"
#include "win32/WinError.h"
