// Script actions of the mouse and the keyboard on the front view's pages.
#include "ActionHandlers.h"
#include "ScriptRunner.h"

#include "view/DocViews.h"
#include "view/Input.h"

namespace plughost {

namespace {

[[noreturn]] void fail(const std::string& message) {
    throw ScriptError(message);
}

// Modifier words after the fixed arguments: shift, ctrl, alt; "double" makes a double click.
uint32_t modifiers(const Words& words, size_t from, bool* doubleClick = nullptr) {
    uint32_t mods = 0;
    for (size_t i = from; i < words.size(); ++i) {
        if (words[i] == "shift")
            mods |= host::kShiftKey;
        else if (words[i] == "ctrl")
            mods |= host::kControlKey;
        else if (words[i] == "alt")
            mods |= host::kAltKey;
        else if (words[i] == "double" && doubleClick != nullptr)
            *doubleClick = true;
    }
    return mods;
}

// A point given in a page's space, in device pixels of the front view.
host::DevicePoint devicePoint(host::PageView& view, int page, double x, double y) {
    int32_t dx = 0, dy = 0;
    view.layout().toDevice(
        page, {static_cast<HostFixed>(x * 65536), static_cast<HostFixed>(y * 65536)}, dx, dy);
    return {dx, dy};
}

bool inAperture(const host::PageLayout& layout, const host::DevicePoint& p) {
    const HostDevRect a = layout.aperture();
    return p.x >= a.left && p.x < a.right && p.y >= a.top && p.y < a.bottom;
}

// Points of a page for the mouse, in device pixels. A point outside the view brings the page
// into view first, as "goto" does; a point still outside (below the view at a high zoom) fails.
std::vector<host::DevicePoint> pointsInView(host::PageView& view, int page,
                                            const std::vector<std::pair<double, double>>& points) {
    for (int attempt = 0;; ++attempt) {
        std::vector<host::DevicePoint> device;
        bool shown = true;
        for (const auto& [x, y] : points) {
            device.push_back(devicePoint(view, page, x, y));
            shown = shown && inAperture(view.layout(), device.back());
        }
        if (shown)
            return device;
        if (attempt > 0)
            fail("the point is outside the view even with page " + std::to_string(page + 1) +
                 " at its top; zoom out first");
        view.goToPage(page);
    }
}

} // namespace

namespace actions {

void pointer(ScriptRunner&, const Words& words) {
    host::PageView& view = frontView().pageView();
    const host::DevicePoint p = pointsInView(view, pageOf(view, words[1]),
                                             {{coordinate(words[2]), coordinate(words[3])}})[0];
    bool doubleClick = false;
    const uint32_t mods = modifiers(words, 4, &doubleClick);
    if (words[0] == "rightclick") {
        host::input().rightClick(view, p.x, p.y);
    } else if (words[0] == "move") {
        host::input().moveMouse(view, p.x, p.y);
    } else {
        host::input().click(view, p.x, p.y, mods, 1);
        if (doubleClick)
            host::input().click(view, p.x, p.y, mods, 2);
    }
}

void drag(ScriptRunner&, const Words& words) {
    host::PageView& view = frontView().pageView();
    const std::vector<host::DevicePoint> ends =
        pointsInView(view, pageOf(view, words[1]),
                     {{coordinate(words[2]), coordinate(words[3])},
                      {coordinate(words[4]), coordinate(words[5])}});
    const host::DevicePoint from = ends[0], to = ends[1];
    std::vector<host::DevicePoint> path;
    for (int step = 1; step <= 4; ++step)
        path.push_back({from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4});
    host::input().pressAndDrag(view, from.x, from.y, path, modifiers(words, 6));
}

void key(ScriptRunner& runner, const Words& words) {
    const bool toHost = host::input().keyDown(frontView().pageView(), pageKeyCode(words[1]),
                                              static_cast<uint16_t>(modifiers(words, 2)));
    runner.out() << "key " << words[1] << (toHost ? " reached the host" : " was handled") << "\n";
}

} // namespace actions

} // namespace plughost
