/*
 * Maps a click or a drag from device to page space, finds elements with the page hit test, and
 * changes the selection only through the PDE selection functions. The page view is repainted at
 * once afterwards.
 */
#include "ScreenPicking.h"

#include "PageElementHitTest.h"
#include "PdeSelectionServer.h"
#include "ScreenDocData.h"

#include <vector>

HostBool PickObjectAtPoint(HostPageView pageView, int32_t x, int32_t y, uint16_t extend) {
    const HostDocView view = HostAcroViewPageViewGetDocView(pageView);
    HostFixedPoint point{};
    HostAcroViewPageViewDevicePointToPage(pageView, x, y, &point);
    // Allocated on the heap because the selection takes it over; every branch that does not hand
    // it over deletes it.
    auto* pick = new SelectedObject;
    ObjectPath path;
    HostBool added = 0;
    if (!HitTestPageElement(pageView, point.h, point.v, &path, pick, nullptr, nullptr)) {
        if (!extend)
            ClearPdeSelectionOf(view);
        delete pick;
    } else if (extend && IsObjectSelected(view, pick->path)) {
        RemoveFromPdeSelection(view, pick);
        delete pick;
    } else {
        if (!extend)
            ClearPdeSelectionOf(view);
        AddToPdeSelection(view, pick);
        added = 1;
    }
    HostAcroViewPageViewDrawNow(pageView);
    return added;
}

HostBool PickObjectsInRect(HostPageView pageView, const HostDevRect& rect, uint16_t extend) {
    HostFixedRect onPage{};
    HostAcroViewPageViewDeviceRectToPage(pageView, &rect, &onPage);
    std::vector<SelectedObject*> picks;
    ObjectPath path;
    CollectElementsInRect(pageView, onPage, &path, &picks, nullptr, nullptr);
    const HostDocView view = HostAcroViewPageViewGetDocView(pageView);
    if (!extend)
        ClearPdeSelectionOf(view);
    for (SelectedObject* pick : picks)
        AddToPdeSelection(view, pick);
    HostAcroViewPageViewDrawNow(pageView);
    return 0;
}
