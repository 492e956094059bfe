// Resources of a module: strings, bitmaps, cursors and icons found by module handle and id or
// name, and the cursor shown.
#pragma once

#include "win32/WinGdi.h"
#include "win32/WinUser.h"

#define IDC_ARROW MAKEINTRESOURCEA(32512)
#define IDC_IBEAM MAKEINTRESOURCEA(32513)
#define IDC_WAIT MAKEINTRESOURCEA(32514)
#define IDC_CROSS MAKEINTRESOURCEA(32515)
#define IDC_HAND MAKEINTRESOURCEA(32649)
#define IDI_APPLICATION MAKEINTRESOURCEA(32512)

WIN32_API int LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int size);
WIN32_API HBITMAP LoadBitmapA(HINSTANCE module, LPCSTR name);
WIN32_API HCURSOR LoadCursorA(HINSTANCE module, LPCSTR name);
WIN32_API HICON LoadIconA(HINSTANCE module, LPCSTR name);
WIN32_API HCURSOR SetCursor(HCURSOR cursor);
WIN32_API HCURSOR GetCursor(void);
WIN32_API BOOL DestroyCursor(HCURSOR cursor);
WIN32_API BOOL DestroyIcon(HICON icon);

#define LoadString LoadStringA
#define LoadBitmap LoadBitmapA
#define LoadCursor LoadCursorA
#define LoadIcon LoadIconA
