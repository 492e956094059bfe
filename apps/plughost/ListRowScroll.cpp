#include "ListRowScroll.h"

#include "WindowText.h"

#include <windows.h>

#include <string>

namespace plughost {

namespace {

bool isListView(HWND window) {
    return classOf(window) == WC_LISTVIEWA;
}

// Whether a person can scroll the window: it and the windows holding it are shown and enabled
// (a dialog that waits for a box it raised is not).
bool canScroll(HWND window) {
    for (HWND at = window; at != nullptr; at = GetParent(at)) {
        if (!IsWindowVisible(at) || !IsWindowEnabled(at))
            return false;
        if (!(GetWindowLongA(at, GWL_STYLE) & WS_CHILD))
            return true;
    }
    return false;
}

// Scrolls the list by whole rows until the row is among the visible ones; a row the list does
// not have is left to the action to refuse.
void scrollTo(HWND list, int row) {
    const auto send = [list](UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return static_cast<int>(SendMessageA(list, message, wParam, lParam));
    };
    const int top = send(LVM_GETTOPINDEX), perPage = send(LVM_GETCOUNTPERPAGE);
    if (row < 0 || row >= send(LVM_GETITEMCOUNT) || (row >= top && row < top + perPage))
        return;
    RECT first{};
    first.left = LVIR_BOUNDS;
    send(LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
    const int rows = row < top ? row - top : row - (top + perPage) + 1;
    send(LVM_SCROLL, 0, rows * (first.bottom - first.top));
}

class ScrollThenAct : public win32::OperatorAction {
public:
    ScrollThenAct(win32::Target list, int row, std::unique_ptr<win32::OperatorAction> action)
        : list_(std::move(list)), row_(row), action_(std::move(action)) {}
    std::string describe() const override { return action_->describe(); }
    bool ready(win32::ModalLoop* loop) const override { return action_->ready(loop); }
    void perform(win32::ModalLoop* loop) override {
        HWND list = win32::findTarget(list_);
        if (list != nullptr && isListView(list) && canScroll(list))
            scrollTo(list, row_);
        action_->perform(loop);
    }

private:
    win32::Target list_;
    int row_;
    std::unique_ptr<win32::OperatorAction> action_;
};

} // namespace

std::unique_ptr<win32::OperatorAction>
afterScrollingTo(const win32::Target& list, int row,
                 std::unique_ptr<win32::OperatorAction> action) {
    return std::make_unique<ScrollThenAct>(list, row, std::move(action));
}

} // namespace plughost
