// The framework's global functions: application name, resource module, message boxes.
#pragma once

#include <windows.h>

// The application's name: the library file name without folder and extension.
LPCSTR AfxGetAppName();
// The module whose resources MFC looks up (dialog templates, strings, bitmaps).
HINSTANCE AfxGetResourceHandle();
HINSTANCE AfxGetInstanceHandle();
// A box owned by the active window, titled with the application name.
int AfxMessageBox(LPCSTR text, UINT type = MB_OK);
