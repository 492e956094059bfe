// The operator's mouse and keyboard on a page view, routed as the host routes them: to the
// registered page-view procedures first, then to the active tool, then back to the host. The
// procedures that follow a drag inside a click procedure are answered from the scripted drag.
#pragma once

#include "host/HostTypes.h"

#include <functional>
#include <vector>

namespace host {

class PageView;

struct DevicePoint {
    int32_t x;
    int32_t y;
};

// Modifier keys of an input event.
constexpr uint32_t kShiftKey = 1;
constexpr uint32_t kControlKey = 2;
constexpr uint32_t kAltKey = 4;

class Input {
public:
    // A mouse move: adjust-cursor procedures, then the active tool's, then the host's cursor.
    void moveMouse(PageView& view, int32_t x, int32_t y);
    // A quick click: the button is already up when the click procedure runs.
    void click(PageView& view, int32_t x, int32_t y, uint32_t modifiers = 0, int16_t count = 1);
    // A press, moves along the path and a release: the button stays down for the first
    // tracking call the click procedure makes, which follows the path.
    void pressAndDrag(PageView& view, int32_t x, int32_t y, std::vector<DevicePoint> path,
                      uint32_t modifiers = 0);
    void rightClick(PageView& view, int32_t x, int32_t y);
    // Answers whether the host handled the key itself (no procedure answered true).
    bool keyDown(PageView& view, uint16_t key, uint16_t modifiers = 0);

    // What procedures ask during an event.
    bool buttonDown() const { return buttonDown_; }
    uint32_t modifiers() const { return modifiers_; }
    DevicePoint mouse() const { return mouse_; }

    // Follows the scripted drag: calls step for each point of the path while the button is
    // down, and answers the end point. A button already up gives the current position.
    DevicePoint track(const std::function<void(DevicePoint)>& step);

    void reset();

private:
    void press(PageView& view, int32_t x, int32_t y, uint32_t modifiers, int16_t count);
    void endEvent();

    bool buttonDown_ = false;
    uint32_t modifiers_ = 0;
    DevicePoint mouse_{0, 0};
    std::vector<DevicePoint> path_;
};

Input& input();

} // namespace host
