// Placing windows: moves and resizes with their messages, coordinate conversions, the cursor
// position and painting requests.
#pragma once

#include "win32/WinUser.h"

// Sent around a move or resize, with a WINDOWPOS describing the window's new place.
#define WM_WINDOWPOSCHANGING 0x0046
#define WM_WINDOWPOSCHANGED 0x0047

// The flags are bits that combine; SWP_NOSIZE | SWP_NOMOVE (0x0003) makes SetWindowPos ignore x,
// y, width and height and change only the order or the visibility.
#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_FRAMECHANGED 0x0020
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080

// Special insertAfter values rather than real windows: 0 and 1 put the window at the top or the
// bottom, and -1 and -2 set or clear topmost; with SWP_NOZORDER, insertAfter is ignored.
#define HWND_TOP ((HWND)0)
#define HWND_BOTTOM ((HWND)1)
#define HWND_TOPMOST ((HWND)-1)
#define HWND_NOTOPMOST ((HWND)-2)

#define SIZE_RESTORED 0

#define RDW_INVALIDATE 0x0001
#define RDW_ERASE 0x0004
#define RDW_UPDATENOW 0x0100

struct WINDOWPOS {
    HWND hwnd;
    HWND hwndInsertAfter;
    int x;
    int y;
    int cx;
    int cy;
    UINT flags;
};

WIN32_API BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
WIN32_API BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height,
                            UINT flags);
// Both convert the point in place, between the window's client coordinates and the screen's.
WIN32_API BOOL ClientToScreen(HWND window, LPPOINT point);
WIN32_API BOOL ScreenToClient(HWND window, LPPOINT point);
WIN32_API HWND WindowFromPoint(POINT point);
WIN32_API HWND ChildWindowFromPoint(HWND parent, POINT point);
WIN32_API BOOL GetCursorPos(LPPOINT point);
WIN32_API BOOL SetCursorPos(int x, int y);
WIN32_API BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
WIN32_API BOOL ValidateRect(HWND window, const RECT* rect);
WIN32_API BOOL UpdateWindow(HWND window);
WIN32_API BOOL GetUpdateRect(HWND window, LPRECT rect, BOOL erase);
WIN32_API BOOL PtInRect(const RECT* rect, POINT point);
WIN32_API BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom);
WIN32_API BOOL OffsetRect(LPRECT rect, int dx, int dy);
WIN32_API BOOL InflateRect(LPRECT rect, int dx, int dy);
WIN32_API BOOL GetCaretPos(LPPOINT point);
WIN32_API HWND SetCapture(HWND window);
WIN32_API BOOL ReleaseCapture(void);
WIN32_API HWND GetCapture(void);
