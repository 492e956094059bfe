// AcroView operations that follow the operator's mouse: drags, the mouse position and
// modifier keys, annotations under a point, popup menus.
#include "core/Callbacks.h"
#include "core/Errors.h"
#include "core/FaultInjection.h"
#include "document/Document.h"
#include "document/Pages.h"
#include "view/AcroViewOperations.h"
#include "view/DocViews.h"
#include "view/Input.h"
#include "view/Menus.h"
#include "view/OperatorAnswers.h"

#include <algorithm>

namespace host::acroview {

namespace {
// Orders the corners so left <= right and top <= bottom: (10,40) and (5,20) give {5,20,10,40}.
HostDevRect normalised(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

HostDevRect moved(const HostDevRect& r, int32_t dx, int32_t dy) {
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}
} // namespace

void PageViewGetMousePosition(HostPageView view, int32_t* x, int32_t* y) {
    faults().enter("HostAcroViewPageViewGetMousePosition");
    // The view handle is looked up, but the position comes from the shared input state, whichever
    // view is passed.
    docViews().pageView(view);
    if (x == nullptr || y == nullptr)
        raise(BadParameter);
    *x = input().mouse().x;
    *y = input().mouse().y;
}

// The device point is turned into page space by the view's layout, and the fixed values are
// divided by 65536 (6553600 becomes 100.0). The first /Annots entry whose /Rect holds the point,
// edges included, wins, and entries without four numbers are skipped.
HostBool PageViewAnnotAtPoint(HostPageView view, int32_t x, int32_t y, HostAnnot* out) {
    faults().enter("HostAcroViewPageViewAnnotAtPoint");
    PageView& pageView = docViews().pageView(view);
    Document& doc = pageView.docView().document();
    if (doc.pages().count() == 0)
        return 0;
    QPDFObjectHandle annots = doc.pages().at(pageView.currentPage()).dict().getKey("/Annots");
    if (!annots.isArray())
        return 0;
    const HostFixedPoint point = pageView.layout().toPage(pageView.currentPage(), x, y);
    const double h = point.h / 65536.0, v = point.v / 65536.0;
    for (int i = 0; i < annots.getArrayNItems(); ++i) {
        QPDFObjectHandle rect = annots.getArrayItem(i).getKey("/Rect");
        double r[4];
        bool numbers = rect.isArray() && rect.getArrayNItems() == 4;
        for (int n = 0; numbers && n < 4; ++n)
            numbers = rect.getArrayItem(n).getValueAsNumber(r[n]);
        if (!numbers)
            continue;
        if (h >= std::min(r[0], r[2]) && h <= std::max(r[0], r[2]) && v >= std::min(r[1], r[3]) &&
            v <= std::max(r[1], r[3])) {
            // The handle names the annotation by its position in the page's list.
            if (out != nullptr)
                *out = reinterpret_cast<HostAnnot>(static_cast<uintptr_t>(i + 1));
            return 1;
        }
    }
    return 0;
}

void PageViewDragOutNewRect(HostPageView view, int32_t x, int32_t y, HostDevRect* out) {
    faults().enter("HostAcroViewPageViewDragOutNewRect");
    docViews().pageView(view);
    // track without a callback follows the drag to its end; the result spans from the press point
    // to there.
    const DevicePoint end = input().track(nullptr);
    if (out != nullptr)
        *out = normalised(x, y, end.x, end.y);
}

void PageViewDragRect(HostPageView view, int32_t x, int32_t y, const HostDevRect* start,
                      HostDevRect* result, int16_t handle, void*) {
    faults().enter("HostAcroViewPageViewDragRect");
    docViews().pageView(view);
    if (start == nullptr)
        raise(BadParameter);
    const DevicePoint end = input().track(nullptr);
    const int32_t dx = end.x - x, dy = end.y - y;
    HostDevRect r = *start;
    // With start {0,0,100,50}, handle 3 and a drag of (+10,+5), the result is {0,0,110,55}.
    switch (handle) {
    case 1: // top-left
        r.left += dx, r.top += dy;
        break;
    case 2: // top-right
        r.right += dx, r.top += dy;
        break;
    case 3: // bottom-right
        r.right += dx, r.bottom += dy;
        break;
    case 4: // bottom-left
        r.left += dx, r.bottom += dy;
        break;
    default: // inside: the whole rectangle moves
        r = moved(r, dx, dy);
    }
    // Normalised, so dragging a corner past the opposite one still gives ordered edges.
    if (result != nullptr)
        *result = normalised(r.left, r.top, r.right, r.bottom);
}

void PageViewDragRectWithParams(const HostDragRectParams* params) {
    faults().enter("HostAcroViewPageViewDragRectWithParams");
    if (params == nullptr || params->size < HostDragRectParamsSize)
        raise(BadParameter);
    PageView& pageView = docViews().pageView(params->view);
    // The view is redrawn with params->draw at each tracked point and once more at the end. The
    // result is start moved by the whole drag.
    const DevicePoint end = input().track([&](DevicePoint) { pageView.drawNow(params->draw); });
    pageView.drawNow(params->draw);
    if (params->result != nullptr)
        *params->result = moved(params->start, end.x - params->x, end.y - params->y);
}

HostBool IsMouseButtonDown() {
    faults().enter("HostAcroViewIsMouseButtonDown");
    return input().buttonDown() ? 1 : 0;
}

uint32_t GetModifierKeys() {
    faults().enter("HostAcroViewGetModifierKeys");
    return input().modifiers();
}

void PageViewDoPopupMenu(HostPageView view, HostMenu popup, int32_t x, int32_t y, uint16_t,
                         uint16_t) {
    faults().enter("HostAcroViewPageViewDoPopupMenu");
    docViews().pageView(view);
    Menu* menu = menus().menu(popup);
    // The answer is taken under a description of the menu and point, and recorded whether accepted
    // or not, with an empty value for a refusal.
    const OperatorAnswer answer = operatorAnswers().take(
        OperatorAnswer::Popup,
        "\"" + menu->title + "\" at " + std::to_string(x) + "," + std::to_string(y));
    menus().recordPopup(menu, answer.accept ? answer.value : "");
    if (!answer.accept)
        return;
    // An item matches by name or by title, and the first match in the menu's order is chosen; an
    // accepted answer matching none throws OperatorError.
    for (MenuItem* item : menu->items)
        if (item->name == answer.value || item->title == answer.value) {
            menus().choose(item);
            return;
        }
    throw OperatorError("the popup menu \"" + menu->title + "\" has no item \"" + answer.value +
                        "\"");
}

} // namespace host::acroview
