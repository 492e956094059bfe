// Message boxes as tests and the MFC layer see them: the log of every box shown, and the call
// that CWnd::MessageBox and AfxMessageBox make with their own title for a null caption.
#pragma once

#include "win32/CxxApi.h"
#include "win32/WinMessageBox.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace win32 {

struct MessageBoxRecord {
    HWND owner;
    std::string text;
    std::optional<std::string> caption; // the argument; null kept as null
    std::string title;                  // the title shown
    UINT style;
    std::vector<std::pair<int, std::string>> buttons; // id and caption after the hooks
    int answer;                                       // 0 when the box got no answer
};

WIN32_CXX_API const std::vector<MessageBoxRecord>& messageBoxLog();
WIN32_CXX_API void clearMessageBoxLog();

// Shows a box; titleForNullCaption is shown when caption is null.
WIN32_CXX_API int showMessageBox(HWND owner, const char* text, const char* caption, UINT style,
                                 const char* titleForNullCaption);

} // namespace win32
