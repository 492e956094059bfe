// A dialog procedure that writes down what reaches it, as "code id" lines, and can be given
// handlers for single notifications.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// Holds the lines recorded so far and the handlers; proc forwards to whichever recorder current()
// points at.
struct DialogRecorder {
    std::vector<std::string> seen;
    // Handlers by "command id code" or "message"; they run after the line is written down.
    std::map<std::string, std::function<INT_PTR(HWND, WPARAM, LPARAM)>> handlers;
    bool endOnOkCancel = true;

    // Process-wide slot that proc reads; while it is null, proc answers FALSE to every message and
    // records nothing.
    static DialogRecorder*& current() {
        static DialogRecorder* recorder = nullptr;
        return recorder;
    }

    // The id comes before the code, the reverse of the argument order: code 0 for id 1 gives
    // "command 1 0".
    static std::string commandName(WORD code, WORD id) {
        return "command " + std::to_string(id) + " " + std::to_string(code);
    }

    INT_PTR handle(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
        std::string line;
        switch (message) {
        case WM_INITDIALOG:
            line = "initdialog";
            break;
        case WM_SIZE:
            line = "size " + std::to_string(LOWORD(lParam)) + "x" + std::to_string(HIWORD(lParam));
            break;
        case WM_COMMAND:
            line = commandName(HIWORD(wParam), LOWORD(wParam));
            break;
        case WM_LBUTTONDOWN:
            line = "lbuttondown";
            break;
        default:
            // Messages not listed are neither recorded nor handled.
            return FALSE;
        }
        seen.push_back(line);
        // A matching handler's result is returned in place of the default handling, so a handler
        // for OK or Cancel stops EndDialog from being called.
        if (auto it = handlers.find(line); it != handlers.end())
            return it->second(dialog, wParam, lParam);
        if (message == WM_COMMAND && endOnOkCancel &&
            (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        // TRUE for WM_INITDIALOG lets the dialog manager set the default focus; every other
        // recorded message is reported as unhandled.
        return message == WM_INITDIALOG ? TRUE : FALSE;
    }

    static INT_PTR proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
        return current() ? current()->handle(dialog, message, wParam, lParam) : FALSE;
    }
};

// Text longer than 255 characters comes back cut to fit the buffer.
inline std::string textOf(HWND window) {
    char text[256] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}
