/*
 * Every event stores the pointer position, and the modifiers where it has them, for procedures to
 * query. It is then offered to each registered page-view procedure in turn until one answers true,
 * and otherwise to the active tool. All paths end in endEvent, which ends any drag, clears the
 * modifiers and idles the document views. click and pressAndDrag differ only in whether a scripted
 * path and a held button are in place while the click procedures run; track consumes that path
 * once.
 */
#include "view/Input.h"

#include "core/Callbacks.h"
#include "core/PluginCall.h"
#include "core/StrictMode.h"
#include "host/HostRecords.h"
#include "view/Cursors.h"
#include "view/DocViews.h"
#include "view/PageView.h"
#include "view/PageViewProcedures.h"
#include "view/Tools.h"

namespace host {

namespace {
// The host's own arrow, shown when no procedure sets a cursor.
constexpr int32_t kHostArrowCursor = 0;

// Calls the procedure with false as the result to use when it cannot be called, and turns the host
// boolean into bool.
template <class Proc, class... Args> bool ask(HostCallback proc, const char* what, Args... args) {
    return callPluginProc<Proc>(proc, what, HostBool{0}, args...) != 0;
}
} // namespace

Input& input() {
    static Input instance;
    return instance;
}

void Input::moveMouse(PageView& view, int32_t x, int32_t y) {
    mouse_ = {x, y};
    // Iterating a snapshot lets a procedure register or unregister others without disturbing this
    // loop; the first true answer ends the event, and the tool is never asked.
    for (const Registration& r : pageViewProcedures().adjustCursor.snapshot())
        if (ask<HostPageViewCursorProc>(r.proc, "page-view adjust-cursor procedure", view.handle(),
                                        x, y, r.clientData))
            return endEvent();
    HostToolRec* tool = tools().active();
    // The host arrow is shown only when the tool's procedure answers false.
    if (!ask<HostToolAdjustCursorProc>(tool->adjustCursor, "tool adjust-cursor procedure", tool,
                                       view.handle(), x, y))
        cursors().show(cursors().standard(kHostArrowCursor));
    endEvent();
}

void Input::click(PageView& view, int32_t x, int32_t y, uint32_t modifiers, int16_t count) {
    path_.clear();
    buttonDown_ = false;
    press(view, x, y, modifiers, count);
}

void Input::pressAndDrag(PageView& view, int32_t x, int32_t y, std::vector<DevicePoint> path,
                         uint32_t modifiers) {
    path_ = std::move(path);
    buttonDown_ = true;
    press(view, x, y, modifiers, 1);
}

void Input::press(PageView& view, int32_t x, int32_t y, uint32_t modifiers, int16_t count) {
    mouse_ = {x, y};
    modifiers_ = modifiers;
    // Click procedures receive only the low 16 bits of the modifiers, though modifiers() reports
    // all 32.
    const auto mods = static_cast<uint16_t>(modifiers);
    for (const Registration& r : pageViewProcedures().clicks.snapshot())
        if (ask<HostPageViewClickProc>(r.proc, "page-view click procedure", view.handle(), x, y,
                                       mods, count, r.clientData))
            return endEvent();
    HostToolRec* tool = tools().active();
    // When strict mode does not allow calling the compute-enabled procedure, the tool counts as
    // enabled; otherwise its answer decides whether the click procedure runs.
    const bool enabled =
        !strictMode().mayCall(tool->computeEnabled, "tool compute-enabled procedure") ||
        ask<HostComputeEnabledProc>(tool->computeEnabled, "tool compute-enabled procedure",
                                    tool->computeEnabledData);
    if (enabled)
        ask<HostToolClickProc>(tool->click, "tool click procedure", tool, view.handle(), x, y, mods,
                               count);
    endEvent();
}

void Input::rightClick(PageView& view, int32_t x, int32_t y) {
    mouse_ = {x, y};
    HostToolRec* tool = tools().active();
    ask<HostToolRightClickProc>(tool->rightClick, "tool right-click procedure", tool, view.handle(),
                                x, y);
    endEvent();
}

bool Input::keyDown(PageView& view, uint16_t key, uint16_t modifiers) {
    modifiers_ = modifiers;
    bool handled = false;
    for (const Registration& r : pageViewProcedures().keyDown.snapshot()) {
        if (ask<HostPageViewKeyProc>(r.proc, "page-view key procedure", view.handle(), key,
                                     modifiers, r.clientData)) {
            handled = true;
            break;
        }
    }
    endEvent();
    // True means no procedure took the key, so the host handles it itself.
    return !handled;
}

DevicePoint Input::track(const std::function<void(DevicePoint)>& step) {
    if (buttonDown_) {
        // The path is moved out before stepping, so a nested track during step finds it empty.
        // buttonDown_ stays true while the steps run and drops only after the last one; a later
        // call just returns the last point.
        const std::vector<DevicePoint> path = std::move(path_);
        path_.clear();
        for (const DevicePoint& point : path) {
            mouse_ = point;
            if (step)
                step(point);
        }
        buttonDown_ = false;
    }
    return mouse_;
}

void Input::endEvent() {
    // A drag the procedures did not follow still ends where the operator let go.
    if (!path_.empty())
        mouse_ = path_.back();
    path_.clear();
    buttonDown_ = false;
    modifiers_ = 0;
    docViews().idle();
}

void Input::reset() {
    buttonDown_ = false;
    modifiers_ = 0;
    mouse_ = {0, 0};
    path_.clear();
}

} // namespace host
