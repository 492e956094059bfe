// Message boxes whose buttons read "&Yes", "&No", "&OK" and "&Cancel" whatever language
// Windows uses: a training hook renames the buttons when the box is activated.
#pragma once

#include <afxwin.h>

// Renames the buttons of the window being activated and removes itself.
LRESULT EnglishButtonsHook(int code, WPARAM wParam, LPARAM lParam);

// Installs the hook and shows the box, owned by the dialog when one is given; answers the
// button chosen.
int ShowEnglishMessageBox(CWnd* owner, LPCSTR text, LPCSTR caption, UINT style);
