// Trackbars: a position within a range (0..100 unless set). Code's TBM_SETPOS sends nothing; a
// person's drag of the thumb reports TB_THUMBPOSITION and TB_ENDTRACK by WM_HSCROLL (WM_VSCROLL
// when vertical) to the parent, a click beside the thumb pages towards the point, and the arrow,
// Page, Home and End keys step it.
#include "ControlProcs.h"
#include "ControlSupport.h"
#include "RangeControls.h"

#include "win32/WinDialogs.h"
#include "win32/WinKeyboard.h"
#include "win32/WinTrackbar.h"

#include <algorithm>

namespace win32 {
namespace {

// moveTo keeps position inside minimum..maximum, and the range messages keep maximum at least
// minimum.
struct TrackbarData : ControlData {
    int minimum = 0;
    int maximum = 100;
    int position = 0;
    int pageSize = 20;
    int lineSize = 1;
    // Set only by a press within thumbHalfWidth of the thumb's centre. It lets operatorDragThumb
    // move the thumb and makes the button release report TB_THUMBPOSITION.
    bool dragging = false;
};

TrackbarData& trackData(HWND control) {
    return dataOf<TrackbarData>(control);
}

// Clamps into the range and repaints but sends nothing; callers that need the parent told call
// report themselves.
void moveTo(HWND control, int position) {
    TrackbarData& data = trackData(control);
    data.position = std::clamp(position, data.minimum, data.maximum);
    InvalidateRect(control, nullptr, TRUE);
}

// A control without a parent is never reported.
void report(HWND control, int code) {
    Window* window = findWindow(control);
    if (!window || !window->parent)
        return;
    UINT message = hasStyle(control, TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
    // The position goes into the high word only for thumb codes and is cut to 16 bits there; every
    // other code carries 0.
    int position =
        code == TB_THUMBPOSITION || code == TB_THUMBTRACK ? trackData(control).position : 0;
    SendMessageA(window->parent, message,
                 MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(position)),
                 reinterpret_cast<LPARAM>(control));
}

// With position 95, range 0..100 and pageSize 20, TB_PAGEDOWN aims at 115, is clamped to 100, and
// the parent gets TB_PAGEDOWN with 0 as position.
void step(HWND control, int code) {
    TrackbarData& data = trackData(control);
    int target = data.position;
    switch (code) {
    case TB_LINEUP:
        target -= data.lineSize;
        break;
    case TB_LINEDOWN:
        target += data.lineSize;
        break;
    case TB_PAGEUP:
        target -= data.pageSize;
        break;
    case TB_PAGEDOWN:
        target += data.pageSize;
        break;
    case TB_TOP:
        target = data.minimum;
        break;
    case TB_BOTTOM:
        target = data.maximum;
        break;
    default:
        // An unlisted code leaves the position unchanged but is still reported.
        break;
    }
    moveTo(control, target);
    report(control, code);
}

// Left and Up step towards the minimum, Right and Down towards the maximum. -1 marks a key the
// trackbar ignores.
int keyCode(WPARAM key) {
    switch (key) {
    case VK_LEFT:
    case VK_UP:
        return TB_LINEUP;
    case VK_RIGHT:
    case VK_DOWN:
        return TB_LINEDOWN;
    case VK_PRIOR:
        return TB_PAGEUP;
    case VK_NEXT:
        return TB_PAGEDOWN;
    case VK_HOME:
        return TB_TOP;
    case VK_END:
        return TB_BOTTOM;
    default:
        return -1;
    }
}

} // namespace

namespace trackbar {

// Maps position linearly onto the channel from channelInset to the client length minus
// channelInset, along y when vertical. For a client 200 wide, range 0..100 and position 50, the
// result is channelInset + 50 * (200 - 2 * channelInset) / 100, the channel's middle.
int thumbCentre(HWND control, int position) {
    RECT client;
    GetClientRect(control, &client);
    const TrackbarData& data = trackData(control);
    int length = (hasStyle(control, TBS_VERT) ? client.bottom : client.right) - 2 * channelInset;
    // At least 1, so an empty range (minimum equal to maximum) puts the thumb at channelInset
    // instead of dividing by zero.
    int span = std::max(1, data.maximum - data.minimum);
    return channelInset + (std::clamp(position, data.minimum, data.maximum) - data.minimum) *
                              std::max(0, length) / span;
}

int position(HWND control) {
    return trackData(control).position;
}

} // namespace trackbar

LRESULT trackbarProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN: {
        // A click that cannot take focus is dropped entirely: no drag, no page and no report.
        if (!takeFocusForClick(control))
            return 0;
        // Only the coordinate along the channel matters, read as a signed 16-bit value so a press
        // left of or above the client stays negative.
        int at = hasStyle(control, TBS_VERT) ? static_cast<short>(HIWORD(lParam))
                                             : static_cast<short>(LOWORD(lParam));
        int thumb = trackbar::thumbCentre(control, trackData(control).position);
        // A press within thumbHalfWidth of the thumb's centre starts a drag. Anywhere else, it
        // pages one pageSize towards the press and reports at once.
        if (std::abs(at - thumb) <= trackbar::thumbHalfWidth)
            trackData(control).dragging = true;
        else
            step(control, at < thumb ? TB_PAGEUP : TB_PAGEDOWN);
        return 0;
    }
    // wParam carries the new position. It is honoured only during a drag, and each move reports
    // TB_THUMBTRACK.
    case operatorDragThumb:
        if (trackData(control).dragging) {
            moveTo(control, static_cast<int>(wParam));
            report(control, TB_THUMBTRACK);
        }
        return 0;
    case WM_LBUTTONUP: {
        bool dragging = trackData(control).dragging;
        trackData(control).dragging = false;
        if (dragging)
            report(control, TB_THUMBPOSITION);
        // Rechecked because the parent, handling TB_THUMBPOSITION synchronously, may destroy the
        // control. A release after a page click still reports TB_ENDTRACK.
        if (IsWindow(control))
            report(control, TB_ENDTRACK);
        return 0;
    }
    case WM_KEYDOWN:
        if (int code = keyCode(wParam); code >= 0)
            step(control, code);
        return 0;
    // Releasing any stepping key ends the track; other keys send nothing.
    case WM_KEYUP:
        if (keyCode(wParam) >= 0)
            report(control, TB_ENDTRACK);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case TBM_GETPOS:
        return trackData(control).position;
    case TBM_SETPOS:
        // The position comes from lParam. It is clamped, and the parent is not told.
        moveTo(control, static_cast<int>(lParam));
        return 0;
    case TBM_GETRANGEMIN:
        return trackData(control).minimum;
    case TBM_GETRANGEMAX:
        return trackData(control).maximum;
    case TBM_SETRANGE:
    case TBM_SETRANGEMIN:
    case TBM_SETRANGEMAX: {
        TrackbarData& data = trackData(control);
        // TBM_SETRANGE packs both ends as signed 16-bit halves of lParam, while the single-end
        // messages take the whole lParam. MAKELPARAM(10, 5) sets 10..5, then maximum is raised to
        // 10 and the position is clamped to 10.
        if (message != TBM_SETRANGEMAX)
            data.minimum = message == TBM_SETRANGE ? static_cast<short>(LOWORD(lParam))
                                                   : static_cast<int>(lParam);
        if (message != TBM_SETRANGEMIN)
            data.maximum = message == TBM_SETRANGE ? static_cast<short>(HIWORD(lParam))
                                                   : static_cast<int>(lParam);
        // Raises maximum rather than lowering minimum, so the end just set by TBM_SETRANGEMIN
        // wins.
        data.maximum = std::max(data.maximum, data.minimum);
        moveTo(control, data.position);
        return 0;
    }
    case TBM_SETPAGESIZE:
    case TBM_SETLINESIZE: {
        int& slot =
            message == TBM_SETPAGESIZE ? trackData(control).pageSize : trackData(control).lineSize;
        // The new size is stored as given, with no check, and the old one is returned.
        int previous = slot;
        slot = static_cast<int>(lParam);
        return previous;
    }
    case TBM_GETPAGESIZE:
        return trackData(control).pageSize;
    case TBM_GETLINESIZE:
        return trackData(control).lineSize;
    case WM_PAINT:
        paintControl(control);
        return 0;
    default:
        return DefWindowProcA(control, message, wParam, lParam);
    }
}

} // namespace win32
