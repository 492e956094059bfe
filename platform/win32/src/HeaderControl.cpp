// The header of a list view: it shows the list's column titles and counts its columns.
#include "ControlProcs.h"
#include "ListViewData.h"

namespace win32 {

LRESULT headerProc(HWND header, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case HDM_GETITEMCOUNT: {
        auto* list = controlOf<ListViewData>(GetParent(header));
        return list ? static_cast<LRESULT>(list->columns.size()) : 0;
    }
    case WM_NCHITTEST:
        return HTCLIENT;
    case WM_PAINT:
        paintControl(header);
        return 0;
    default:
        return DefWindowProcA(header, message, wParam, lParam);
    }
}

} // namespace win32
