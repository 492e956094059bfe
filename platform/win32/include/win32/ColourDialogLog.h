// What tests read about colour dialogs, and the operator's answers to them.
#pragma once

#include "win32/CxxApi.h"
#include "win32/OperatorQueue.h"
#include "win32/WinGdi.h"
#include "win32/WinUser.h"

#include <memory>
#include <optional>
#include <vector>

namespace win32 {

struct ColourDialogRecord {
    HWND owner;
    COLORREF initial; // rgbResult on entry (CC_RGBINIT tells whether it was used)
    DWORD flags;
    std::optional<COLORREF> answer; // empty when cancelled
};

WIN32_CXX_API const std::vector<ColourDialogRecord>& colourDialogLog();
WIN32_CXX_API void clearColourDialogLog();

namespace op {
// Ends the open colour dialog with the colour (0x00BBGGRR), or cancels it.
WIN32_CXX_API std::unique_ptr<OperatorAction> answerColourDialog(COLORREF colour);
WIN32_CXX_API std::unique_ptr<OperatorAction> cancelColourDialog();
} // namespace op

} // namespace win32
