// Painting of the standard controls: the parent is asked for colours with WM_CTLCOLOR... and
// the answer is kept so tests can read it; the control's box, text and state are drawn into its
// raster.
#include "ControlDrawing.h"
#include "ControlProcs.h"
#include "GdiObjects.h"
#include "WindowTable.h"

#include "win32/WinControls.h"
#include "win32/WindowState.h"

#include <map>

namespace win32 {
namespace {

std::map<HWND, ControlColours>& colours() {
    static std::map<HWND, ControlColours> map;
    return map;
}

UINT colourMessageFor(const Window& window) {
    // A disabled or read-only edit is drawn as a static is, on the colours asked for statics.
    if (window.className == "Edit")
        return window.style & (WS_DISABLED | ES_READONLY) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    if (window.className == "ComboBox")
        return WM_CTLCOLOREDIT;
    if (window.className == "ListBox")
        return WM_CTLCOLORLISTBOX;
    if (window.className == "Button") {
        DWORD kind = window.style & BS_TYPEMASK;
        return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON || kind == BS_OWNERDRAW
                   ? WM_CTLCOLORBTN
                   : WM_CTLCOLORSTATIC;
    }
    return WM_CTLCOLORSTATIC;
}

} // namespace

void paintControl(HWND control) {
    Window* window = findWindow(control);
    if (!window)
        return;
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(control, &paint);
    colours().erase(control);
    std::optional<COLORREF> brushColour;
    if (window->parent) {
        LRESULT answer =
            SendMessageA(window->parent, colourMessageFor(*window), reinterpret_cast<WPARAM>(dc),
                         reinterpret_cast<LPARAM>(control));
        if (GdiObject* brush = findGdiObject(reinterpret_cast<HGDIOBJ>(answer), GdiKind::Brush)) {
            brushColour = brush->color;
            colours()[control] = {brush->color, GetBkColor(dc)};
        }
    }
    if (IsWindow(control))
        drawControl(control, dc, brushColour);
    EndPaint(control, &paint);
}

void forgetControlColours(HWND control) {
    colours().erase(control);
}

std::optional<ControlColours> lastControlColours(HWND control) {
    auto it = colours().find(control);
    if (it == colours().end())
        return std::nullopt;
    return it->second;
}

} // namespace win32
