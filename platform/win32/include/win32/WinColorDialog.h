// The colour dialog (ChooseColorA): a modal loop answered by the operator with a colour or a
// cancel.
#pragma once

#include "win32/WinGdi.h"
#include "win32/WinUser.h"

#define CC_RGBINIT 0x00000001
#define CC_FULLOPEN 0x00000002
#define CC_PREVENTFULLOPEN 0x00000004
#define CC_ANYCOLOR 0x00000100

struct CHOOSECOLORA {
    DWORD lStructSize;
    HWND hwndOwner;
    HWND hInstance;
    COLORREF rgbResult; // in: the initial colour with CC_RGBINIT; out: the chosen colour
    COLORREF* lpCustColors;
    DWORD Flags;
    LPARAM lCustData;
    void* lpfnHook;
    LPCSTR lpTemplateName;
};
typedef CHOOSECOLORA CHOOSECOLOR;

// TRUE with rgbResult set when a colour was chosen (or OK clicked), FALSE when cancelled.
WIN32_API BOOL ChooseColorA(CHOOSECOLORA* choose);

#define ChooseColor ChooseColorA
