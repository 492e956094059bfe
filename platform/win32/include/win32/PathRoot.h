// The folder on disk that holds the drives of the Windows paths. It comes from the environment
// variable HALVORN_WIN32_ROOT, or $HOME/.halvorn-win32 when that is unset; tests point it at a
// fresh temporary folder. "C:\" and the Windows directory are created in it on first use.
#pragma once

#include "win32/WinTypes.h"

// Points the mapping at a folder; null goes back to the environment's choice.
WIN32_API void Win32SetPathRoot(LPCSTR folder);
// The host path of a Windows path, cut to size - 1 and terminated; answers the full length,
// or 0 when the path cannot be mapped (a network path, a name with invalid characters).
WIN32_API DWORD Win32MapPath(LPCSTR windowsPath, LPSTR buffer, DWORD size);
