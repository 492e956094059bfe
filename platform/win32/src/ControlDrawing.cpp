#include "ControlDrawing.h"

#include "WindowTable.h"

#include "win32/WinControls.h"

namespace win32 {

void drawControl(HWND control, HDC dc, std::optional<COLORREF> background) {
    Window* window = findWindow(control);
    if (!window)
        return;
    RECT client;
    GetClientRect(control, &client);
    HBRUSH fill = CreateSolidBrush(background.value_or(RGB(240, 240, 240)));
    FillRect(dc, &client, fill);
    DeleteObject(fill);
    SetBkMode(dc, TRANSPARENT);
    char text[256] = "";
    GetWindowTextA(control, text, sizeof text);
    if (text[0])
        TextOutA(dc, 2, 2, text, static_cast<int>(std::string(text).size()));
}

} // namespace win32
