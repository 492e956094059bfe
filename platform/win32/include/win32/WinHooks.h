// Windows hooks: the computer-based-training hook that sees windows being activated.
#pragma once

#include "win32/WinUser.h"

typedef LRESULT (*HOOKPROC)(int code, WPARAM wParam, LPARAM lParam);

// Both are 5, but WH_CBT is the idHook given to SetWindowsHookExA and HCBT_ACTIVATE is the code a
// HOOKPROC receives, so one cannot stand in for the other.
#define WH_CBT 5
#define HCBT_ACTIVATE 5

struct CBTACTIVATESTRUCT {
    BOOL fMouse;
    HWND hWndActive;
};

WIN32_API HHOOK SetWindowsHookExA(int idHook, HOOKPROC proc, HINSTANCE module, DWORD threadId);
WIN32_API BOOL UnhookWindowsHookEx(HHOOK hook);
WIN32_API LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);

#define SetWindowsHookEx SetWindowsHookExA
