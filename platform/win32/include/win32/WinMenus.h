// Popup menus: built in code or loaded from a module's menu templates, and tracked as a modal
// loop that the operator answers.
#pragma once

#include "win32/WinUser.h"

#define MF_STRING 0x0000
#define MF_BYCOMMAND 0x0000
#define MF_ENABLED 0x0000
#define MF_GRAYED 0x0001
#define MF_DISABLED 0x0002
#define MF_CHECKED 0x0008
#define MF_POPUP 0x0010
#define MF_BYPOSITION 0x0400
#define MF_SEPARATOR 0x0800
#define TPM_LEFTALIGN 0x0000
#define TPM_RIGHTBUTTON 0x0002
#define TPM_NONOTIFY 0x0080
#define TPM_RETURNCMD 0x0100

WIN32_API HMENU CreatePopupMenu(void);
WIN32_API HMENU CreateMenu(void);
WIN32_API BOOL DestroyMenu(HMENU menu);
// Whether menu names a menu not yet destroyed (a submenu goes with its parent).
WIN32_API BOOL IsMenu(HMENU menu);
WIN32_API BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR id, LPCSTR text);
// Answers the item's previous MF_GRAYED / MF_DISABLED bits, or -1 when it has no such item.
WIN32_API int EnableMenuItem(HMENU menu, UINT item, UINT flags);
WIN32_API HMENU LoadMenuA(HINSTANCE module, LPCSTR name);
WIN32_API HMENU GetSubMenu(HMENU menu, int position);
WIN32_API int GetMenuItemCount(HMENU menu);
WIN32_API UINT GetMenuItemID(HMENU menu, int position);
// Runs until the operator chooses an item or dismisses the menu. With TPM_RETURNCMD it answers
// the chosen id (0 when dismissed) and sends nothing; otherwise the choice is posted to the owner
// as WM_COMMAND and the answer is nonzero when an item was chosen.
WIN32_API BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                              const RECT* rect);

#define AppendMenu AppendMenuA
#define LoadMenu LoadMenuA
