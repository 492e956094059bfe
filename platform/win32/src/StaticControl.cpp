// Statics: text, pictures and, with SS_NOTIFY, clicks reported to the parent.
#include "ControlProcs.h"
#include "ControlSupport.h"

#include "win32/WinDialogs.h"

namespace win32 {
namespace {

struct StaticData : ControlData {
    // The handle from STM_SETIMAGE or STM_SETICON, one slot for both; the control never destroys
    // it.
    HANDLE image = nullptr;
};

} // namespace

LRESULT staticProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    bool notify = hasStyle(control, SS_NOTIFY);
    switch (message) {
    case WM_NCHITTEST:
        // Without SS_NOTIFY the mouse goes through to the window below.
        return notify ? HTCLIENT : HTTRANSPARENT;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    // Clicks are reported only with SS_NOTIFY, but the message is answered either way.
    case WM_LBUTTONDOWN:
        if (notify)
            notifyCommand(control, STN_CLICKED);
        return 0;
    case WM_LBUTTONDBLCLK:
        if (notify)
            notifyCommand(control, STN_DBLCLK);
        return 0;
    case STM_SETIMAGE:
    case STM_SETICON: {
        // STM_SETICON takes the handle in wParam and STM_SETIMAGE in lParam. The handle replaced
        // is answered, and either get message reads back whatever was set last.
        HANDLE previous = dataOf<StaticData>(control).image;
        dataOf<StaticData>(control).image =
            reinterpret_cast<HANDLE>(message == STM_SETICON ? wParam : lParam);
        InvalidateRect(control, nullptr, TRUE);
        return reinterpret_cast<LRESULT>(previous);
    }
    case STM_GETIMAGE:
    case STM_GETICON:
        return reinterpret_cast<LRESULT>(dataOf<StaticData>(control).image);
    case WM_SETTEXT: {
        // The default handling stores the text first, so the repaint shows the new text.
        LRESULT result = DefWindowProcA(control, message, wParam, lParam);
        InvalidateRect(control, nullptr, TRUE);
        return result;
    }
    case WM_ENABLE:
        InvalidateRect(control, nullptr, TRUE);
        return 0;
    case WM_PAINT:
        paintControl(control);
        return 0;
    default:
        return DefWindowProcA(control, message, wParam, lParam);
    }
}

} // namespace win32
