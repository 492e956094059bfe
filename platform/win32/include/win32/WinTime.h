// The clock: Sleep, the tick count and window timers.
#pragma once

#include "win32/WinUser.h"

typedef void (*TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);

#define USER_TIMER_MINIMUM 0x0000000A
#define USER_TIMER_MAXIMUM 0x7FFFFFFF

WIN32_API void Sleep(DWORD milliseconds);
WIN32_API DWORD GetTickCount(void);
WIN32_API UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC proc);
WIN32_API BOOL KillTimer(HWND window, UINT_PTR id);
