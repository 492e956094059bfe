// Progress bars: a position within a range (0..100 unless set) moved by code, drawn as a bar.
#include "ControlProcs.h"
#include "ControlSupport.h"
#include "RangeControls.h"

#include "win32/WinTrackbar.h"

#include <algorithm>

namespace win32 {
namespace {

struct ProgressData : ControlData {
    int low = 0;
    int high = 100;
    int position = 0;
    int step = 10;
};

ProgressData& progressData(HWND control) {
    return dataOf<ProgressData>(control);
}

// Answers the previous position.
LRESULT moveTo(HWND control, int position) {
    ProgressData& data = progressData(control);
    int previous = data.position;
    // An inverted range, with high below low, pins the position to low; the bar is repainted even
    // when the position did not change.
    data.position = std::clamp(position, data.low, std::max(data.low, data.high));
    InvalidateRect(control, nullptr, TRUE);
    return previous;
}

LRESULT setRange(HWND control, int low, int high) {
    ProgressData& data = progressData(control);
    // The previous range is packed as two 16-bit words, with low in the low word.
    LRESULT previous = MAKELPARAM(static_cast<WORD>(data.low), static_cast<WORD>(data.high));
    data.low = low;
    data.high = high;
    // The current position is clamped again into the new range.
    moveTo(control, data.position);
    return previous;
}

} // namespace

namespace progress {

double fraction(HWND control) {
    const ProgressData* data = controlOf<ProgressData>(control);
    // An empty or inverted range answers 0; otherwise, for example, low 0, high 200 and position
    // 50 give 0.25.
    if (!data || data->high <= data->low)
        return 0;
    return double(data->position - data->low) / double(data->high - data->low);
}

} // namespace progress

LRESULT progressProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case PBM_SETRANGE:
        // LOWORD and HIWORD give 0..65535, so bounds set this way are never negative.
        return setRange(control, LOWORD(lParam), HIWORD(lParam));
    case PBM_SETRANGE32:
        return setRange(control, static_cast<int>(wParam), static_cast<int>(lParam));
    case PBM_GETRANGE: {
        const ProgressData& data = progressData(control);
        if (auto* range = reinterpret_cast<PBRANGE*>(lParam))
            *range = {data.low, data.high};
        // A nonzero wParam asks for the low bound, and zero asks for the high one.
        return wParam ? data.low : data.high;
    }
    case PBM_SETPOS:
        return moveTo(control, static_cast<int>(wParam));
    case PBM_DELTAPOS:
        // The cast to int lets a delta be negative.
        return moveTo(control, progressData(control).position + static_cast<int>(wParam));
    case PBM_SETSTEP: {
        int previous = progressData(control).step;
        progressData(control).step = static_cast<int>(wParam);
        return previous;
    }
    case PBM_STEPIT: {
        // Stepping past the end wraps to the start, as the control does.
        ProgressData& data = progressData(control);
        int next = data.position + data.step;
        // With low 0, high 100, position 95 and step 10, next is 105, which wraps to 5; moveTo
        // still clamps a result that lands past high.
        if (next > data.high)
            next = data.low + (next - data.high);
        return moveTo(control, next);
    }
    case PBM_GETPOS:
        return progressData(control).position;
    case WM_PAINT:
        paintControl(control);
        return 0;
    default:
        return DefWindowProcA(control, message, wParam, lParam);
    }
}

} // namespace win32
