// What tests read about windows beyond the Win32 calls: the colours a control was last painted
// with, the template a dialog was made from, the cursor shown.
#pragma once

#include "win32/CxxApi.h"
#include "win32/WinGdi.h"
#include "win32/WinUser.h"

#include <optional>

namespace win32 {

struct ControlColours {
    COLORREF brush;      // the colour of the brush the parent answered to WM_CTLCOLOR...
    COLORREF background; // the DC's background colour after the parent's handling
};

// The colours of the control's last paint, or nothing when it has not painted or its parent
// answered no brush.
WIN32_CXX_API std::optional<ControlColours> lastControlColours(HWND control);
// The template id a dialog was made from, 0 for a dialog made from a template without id.
WIN32_CXX_API int dialogTemplateId(HWND dialog);

} // namespace win32
