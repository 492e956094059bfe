/*
 * Provides hit tests, and conversions between a page view's device space and the zone rectangles
 * of its pages. The conversion helpers make the zone's page the view's current page for each host
 * conversion, then restore it. Handle tests look at the selected non-global zones on visible
 * pages. Point tests walk the current page's zones in order, then its global zone. A marquee
 * selects the current page's zones it touches and refreshes the dialogs, and ZoneFromRect makes a
 * new zone under the page's next number.
 */
#include "ZoneHitTests.h"

#include "TrapDocContext.h"
#include "TrapGeometry.h"
#include "TrapPreferences.h"
#include "TrapRefresh.h"

#include <vector>

namespace {

// Runs the conversion with the page the zone lies on as the view's current page: the host
// converts on the current page only, and a zone of another visible page would land elsewhere.
template <class Convert> void OnPage(HostPageView view, uint16_t page, Convert&& convert) {
    // The page argument is one-based and the host's page numbers are zero-based, hence page - 1.
    const int32_t previous = HostAcroViewPageViewSetPageNum(view, page - 1);
    convert();
    HostAcroViewPageViewSetPageNum(view, previous);
}

uint16_t CurrentPage(HostPageView view) {
    return static_cast<uint16_t>(HostAcroViewPageViewGetPageNum(view) + 1);
}

} // namespace

HostDevRect ZoneDeviceRect(HostPageView view, uint16_t page, const HostFixedRect& rect) {
    HostDevRect device{};
    OnPage(view, page, [&] { HostAcroViewPageViewRectToDevice(view, &rect, &device); });
    return device;
}

HostFixedRect DeviceRectOnPage(HostPageView view, uint16_t page, const HostDevRect& rect) {
    HostFixedRect out{};
    OnPage(view, page, [&] { HostAcroViewPageViewDeviceRectToPage(view, &rect, &out); });
    return out;
}

// Returns the handle index and fills the outputs from the first selected zone with a handle under
// the point. Otherwise it returns -1 and leaves hit null.
int16_t HitTestZoneHandles(HostPageView view, int32_t x, int32_t y, uint16_t& page, uint16_t& zone,
                           TrapZone*& hit, HostFixedRect& rect) {
    hit = nullptr;
    TrapDocContext context;
    if (!g_ShowParamSet.bShowZones || !GetTrapDocContext(view, context))
        return -1;
    // Visible page numbers are made one-based so they compare with the keys' pages.
    const int32_t first = HostAcroViewPageViewGetFirstVisiblePage(view) + 1;
    const int32_t last = HostAcroViewPageViewGetLastVisiblePage(view) + 1;
    const TrapZoneStore& zones = *context.zones;
    for (const TrapZoneKey key : zones.SelectedKeys()) {
        uint16_t p = 0;
        uint16_t z = 0;
        SplitZoneKey(key, p, z);
        TrapZone* selected = zones.GetZone(p, z);
        // Global zones (zone 0) and zones on pages out of view are never handle targets.
        if (selected == nullptr || z == 0 || p < first || p > last)
            continue;
        const HostFixedRect zoneRect = QuadToRect(selected->quad.get());
        const HostDevRect device = ZoneDeviceRect(view, p, zoneRect);
        const int16_t handle = HostAcroViewDevRectHitHandle(&device, 0, x, y);
        if (handle >= 0) {
            page = p;
            zone = z;
            hit = selected;
            rect = zoneRect;
            return handle;
        }
    }
    return -1;
}

// Runs the same test when only the handle index is wanted.
int16_t HandleAtPoint(HostPageView view, int32_t x, int32_t y) {
    uint16_t page = 0;
    uint16_t zone = 0;
    TrapZone* hit = nullptr;
    HostFixedRect rect{};
    return HitTestZoneHandles(view, x, y, page, zone, hit, rect);
}

TrapZone* FindZoneAtPoint(HostPageView view, HostFixed x, HostFixed y, uint16_t& page,
                          uint16_t& zone) {
    page = 0;
    zone = 0;
    TrapDocContext context;
    if ((!g_ShowParamSet.bShowZones && !g_ShowParamSet.bShowGlobalZones) ||
        !GetTrapDocContext(view, context))
        return nullptr;
    const TrapZoneStore& zones = *context.zones;
    const uint16_t p = CurrentPage(view);
    auto contains = [&](const TrapZone* z) {
        const HostFixedRect r = QuadToRect(z->quad.get());
        return PointInRect(r.left, r.bottom, r.right, r.top, x, y) != 0;
    };
    if (g_ShowParamSet.bShowZones) {
        // Zones are tried in order-index order, and the first one containing the point wins over
        // the global zone.
        for (uint32_t i = 0; i < zones.GetZoneCount(p); ++i) {
            uint16_t z = 0;
            TrapZone* found = zones.GetZoneByOrder(p, i, z);
            if (found != nullptr && found->quad && contains(found)) {
                page = p;
                zone = z;
                return found;
            }
        }
    }
    // The global zone is tested only once global zones have been added, and zone stays 0 for it.
    if (g_ShowParamSet.bShowGlobalZones && zones.GetGlobalZonesAdded()) {
        TrapZone* global = zones.GetZone(p, 0);
        if (global != nullptr && global->quad && contains(global)) {
            page = p;
            return global;
        }
    }
    return nullptr;
}

void SelectZonesInRect(HostPageView view, const HostDevRect& rect, uint16_t add) {
    TrapDocContext context;
    if ((!g_ShowParamSet.bShowZones && !g_ShowParamSet.bShowGlobalZones) ||
        !GetTrapDocContext(view, context))
        return;
    TrapZoneStore& zones = *context.zones;
    HostFixedRect marquee{};
    HostAcroViewPageViewDeviceRectToPage(view, &rect, &marquee);
    // Without add, the marquee replaces the selection.
    if (!add)
        zones.ClearSelection();
    if (g_ShowParamSet.bShowZones) {
        const uint16_t p = CurrentPage(view);
        // The zone numbers first: selecting does not change the order, but the walk should not
        // depend on that.
        std::vector<uint16_t> hits;
        for (uint32_t i = 0; i < zones.GetZoneCount(p); ++i) {
            uint16_t z = 0;
            const TrapZone* found = zones.GetZoneByOrder(p, i, z);
            if (found != nullptr && found->quad &&
                RectsIntersect(QuadToRect(found->quad.get()), marquee))
                hits.push_back(z);
        }
        // SelectZone with add set toggles, so a zone already selected while adding is deselected.
        for (uint16_t z : hits)
            zones.SelectZone(p, z, 1);
    }
    RefreshZoneDialogs(context.zones, context.sets);
}

std::unique_ptr<TrapZone> ZoneFromRect(HostPageView view, const HostDevRect& rect,
                                       const TrapZoneStore& zones, uint16_t& page, uint16_t& zone) {
    page = CurrentPage(view);
    zone = zones.NextZoneNumber(page);
    // A next number of 0 makes no zone, since 0 is the global zone's number.
    if (zone == 0)
        return nullptr;
    HostFixedRect r{};
    HostAcroViewPageViewDeviceRectToPage(view, &rect, &r);
    auto made = TrapZone::Make(0);
    RectToQuad(made->quad.get(), r.left, r.top, r.right, r.bottom);
    return made;
}
