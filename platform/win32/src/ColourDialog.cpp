// ChooseColorA as a modal loop over a small "Color" window with OK and Cancel: the operator
// answers with a colour or a cancel (or clicks the buttons); every run is logged.
#include "MessageBoxWindow.h"
#include "ModalWindowScope.h"
#include "WindowTable.h"

#include "win32/ColourDialogLog.h"
#include "win32/ModalLoop.h"
#include "win32/OperatorError.h"
#include "win32/WinColorDialog.h"

#include <cstdio>

namespace win32 {
namespace {

std::vector<ColourDialogRecord>& records() {
    static std::vector<ColourDialogRecord> log;
    return log;
}

std::string hex(COLORREF colour) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(colour));
    return text;
}

class ColourDialogLoop : public ModalLoop {
public:
    ColourDialogLoop(HWND window, COLORREF initial)
        : ModalLoop("colour dialog", window), chosen(initial) {}
    std::string describe() const override { return "colour dialog \"Color\""; }
    COLORREF chosen;
};

class ColourAnswer : public OperatorAction {
public:
    explicit ColourAnswer(std::optional<COLORREF> colour) : colour_(colour) {}
    std::string describe() const override {
        return colour_ ? "answer the colour dialog with " + hex(*colour_)
                       : "cancel the colour dialog";
    }
    bool ready(ModalLoop* loop) const override {
        return dynamic_cast<ColourDialogLoop*>(loop) != nullptr;
    }
    void perform(ModalLoop* loop) override {
        auto* dialog = dynamic_cast<ColourDialogLoop*>(loop);
        if (!dialog)
            throw OperatorError("cannot " + describe() + ": no colour dialog is open");
        if (colour_ && (*colour_ & 0xFF000000u))
            throw OperatorError("cannot " + describe() + ": it is not an RGB colour");
        if (colour_)
            dialog->chosen = *colour_;
        dialog->end(colour_ ? IDOK : IDCANCEL);
    }

private:
    std::optional<COLORREF> colour_;
};

HWND createWindow(HWND owner) {
    HWND window = CreateWindowExA(WS_EX_DLGMODALFRAME, "#32770", "Color",
                                  WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 120, 120, 230,
                                  90, owner, nullptr, nullptr, nullptr);
    const std::pair<int, const char*> buttons[] = {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    int x = 40;
    for (auto [id, caption] : buttons) {
        CreateWindowExA(0, "Button", caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP, x, 30, 70, 22,
                        window, reinterpret_cast<HMENU>(static_cast<LONG_PTR>(id)), nullptr,
                        nullptr);
        x += 80;
    }
    return window;
}

} // namespace

const std::vector<ColourDialogRecord>& colourDialogLog() {
    return records();
}

void clearColourDialogLog() {
    records().clear();
}

namespace op {
std::unique_ptr<OperatorAction> answerColourDialog(COLORREF colour) {
    return std::make_unique<ColourAnswer>(colour);
}
std::unique_ptr<OperatorAction> cancelColourDialog() {
    return std::make_unique<ColourAnswer>(std::nullopt);
}
} // namespace op

} // namespace win32

using namespace win32;

BOOL ChooseColorA(CHOOSECOLORA* choose) {
    if (!choose || choose->lStructSize != sizeof(CHOOSECOLORA)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    COLORREF initial = (choose->Flags & CC_RGBINIT) ? choose->rgbResult : 0;
    size_t at = records().size();
    records().push_back({choose->hwndOwner, choose->rgbResult, choose->Flags, std::nullopt});
    HWND owner = choose->hwndOwner ? topLevelOf(choose->hwndOwner) : nullptr;
    HWND window = createWindow(owner);
    ModalWindowScope scope(window, owner);
    ColourDialogLoop loop(window, initial);
    SetActiveWindow(window);
    SetFocus(GetDlgItem(window, IDOK));
    if (loop.run() != IDOK)
        return FALSE;
    choose->rgbResult = loop.chosen;
    records()[at].answer = loop.chosen;
    return TRUE;
}
