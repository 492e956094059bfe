// The framework's global functions: application name, resource module, message boxes.
#pragma once

#include <windows.h>

// The application's name: the current module's application name, else its library file name.
LPCSTR AfxGetAppName();
// The module whose resources MFC looks up (dialog templates, strings, bitmaps, menus): the
// current module state's.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE module);
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxFindResourceHandle(LPCSTR name, LPCSTR type);
// A box owned by the active window, titled with the application name.
int AfxMessageBox(LPCSTR text, UINT type = MB_OK);
// No plug-in has a main window of its own.
class CWnd* AfxGetMainWnd();
