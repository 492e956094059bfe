// Messages of a standard control's own set (BM_*, EM_*, CB_*, LB_*, LVM_*, TVM_*, TCM_*, HDM_*,
// TBM_*, PBM_*, TTM_*, ...) that reached the control and that the stand-in does not implement:
// they fall through to the default window procedure, which answers 0. Kept so that what the
// stand-in does not do is visible; the plug-ins' test fixtures fail on any.
#pragma once

#include "win32/CxxApi.h"
#include "win32/WinUser.h"

#include <string>
#include <vector>

namespace win32 {

struct WIN32_CXX_API UnhandledMessage {
    std::string className;
    LONG_PTR controlId;
    UINT message;
    std::string describe() const; // "message 0x1037 to SysListView32 1050"
};

WIN32_CXX_API const std::vector<UnhandledMessage>& unhandledMessages();
WIN32_CXX_API void clearUnhandledMessages();

} // namespace win32
