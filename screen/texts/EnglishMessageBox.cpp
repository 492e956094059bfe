#include "EnglishMessageBox.h"

#include "PluginStartup.h"

#include <cstring>
#include <string>

namespace {

// The static control in which a message box shows its text.
constexpr int kBoxTextId = 0xFFFF;

HHOOK g_hEnglishButtonsHook = nullptr;
// The text of the box the hook waits for: no other window that is activated meanwhile is
// renamed.
std::string g_strAwaitedText;

bool IsAwaitedBox(HWND window) {
    char className[16] = "";
    GetClassNameA(window, className, sizeof className);
    const HWND text = GetDlgItem(window, kBoxTextId);
    if (std::strcmp(className, "#32770") != 0 || text == nullptr)
        return false;
    std::string shown(static_cast<size_t>(GetWindowTextLengthA(text)) + 1, '\0');
    shown.resize(
        static_cast<size_t>(GetWindowTextA(text, shown.data(), static_cast<int>(shown.size()))));
    return shown == g_strAwaitedText;
}

} // namespace

LRESULT EnglishButtonsHook(int code, WPARAM wParam, LPARAM lParam) {
    const HHOOK hook = g_hEnglishButtonsHook;
    HWND box = reinterpret_cast<HWND>(wParam);
    if (code != HCBT_ACTIVATE || !IsAwaitedBox(box))
        return CallNextHookEx(hook, code, wParam, lParam);
    SetDlgItemTextA(box, IDYES, "&Yes");
    SetDlgItemTextA(box, IDNO, "&No");
    SetDlgItemTextA(box, IDOK, "&OK");
    SetDlgItemTextA(box, IDCANCEL, "&Cancel");
    // The hooks installed before this one see the activation too, and may still refuse it.
    const LRESULT next = CallNextHookEx(hook, code, wParam, lParam);
    UnhookWindowsHookEx(hook);
    g_hEnglishButtonsHook = nullptr;
    return next;
}

int ShowEnglishMessageBox(CWnd* owner, LPCSTR text, LPCSTR caption, UINT style) {
    g_strAwaitedText = text != nullptr ? text : "";
    // Only this thread's windows: a box is shown and activated on the thread that asks for it.
    g_hEnglishButtonsHook =
        SetWindowsHookExA(WH_CBT, EnglishButtonsHook, gPluginInstance, GetCurrentThreadId());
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
