#include "EnglishMessageBox.h"

#include "PluginStartup.h"

namespace {

HHOOK g_hEnglishButtonsHook = nullptr;

} // namespace

LRESULT EnglishButtonsHook(int code, WPARAM wParam, LPARAM /*lParam*/) {
    if (code != HCBT_ACTIVATE)
        return 0;
    HWND box = reinterpret_cast<HWND>(wParam);
    SetDlgItemTextA(box, IDYES, "&Yes");
    SetDlgItemTextA(box, IDNO, "&No");
    SetDlgItemTextA(box, IDOK, "&OK");
    SetDlgItemTextA(box, IDCANCEL, "&Cancel");
    UnhookWindowsHookEx(g_hEnglishButtonsHook);
    g_hEnglishButtonsHook = nullptr;
    return 0;
}

int ShowEnglishMessageBox(CWnd* owner, LPCSTR text, LPCSTR caption, UINT style) {
    g_hEnglishButtonsHook = SetWindowsHookExA(WH_CBT, EnglishButtonsHook, gPluginInstance, 0);
    const int answer = owner != nullptr ? owner->MessageBox(text, caption, style)
                                        : MessageBoxA(nullptr, text, caption, style);
    // A box that could not be shown was never activated: its hook must not rename the
    // buttons of whatever window comes next.
    if (g_hEnglishButtonsHook != nullptr) {
        UnhookWindowsHookEx(g_hEnglishButtonsHook);
        g_hEnglishButtonsHook = nullptr;
    }
    return answer;
}
