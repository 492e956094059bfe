/*
 * Routes cursor, click and draw events to the zones of a page view. DispatchZonesInView finds the
 * document's zone store and walks the pages. On each page it hands every zone to DispatchZone in
 * order-index order, then the page's global zone. The first zone that handles the event ends the
 * walk. A click on a zone's enable marker goes to ToggleZoneEnabled, which records an undo, flips
 * the zone, redraws the view and tells whichever dialogs are open.
 */
#include "DocTrapData.h"
#include "TrapCursors.h"
#include "TrapGeometry.h"
#include "TrapPreferences.h"
#include "TrapZoneEdits.h"
#include "ZoneDialogInterfaces.h"
#include "ZoneDrawing.h"

#include <vector>

namespace {

void ToggleZoneEnabled(HostPageView view, uint16_t page, uint16_t zone, TrapZoneStore& zones) {
    // The undo record is made first, and if that fails the zone stays unchanged. Zone 0 toggles
    // every global zone at once.
    const uint16_t enabled = zones.IsZoneEnabled(page, zone);
    if (!SetZoneEnabledWithUndo(enabled ? UndoDisableTrapZones : UndoEnableTrapZones, page, zone,
                                view))
        return;
    if (zone == 0)
        zones.SetGlobalZonesEnabled(!enabled);
    else
        zones.SetZoneEnabled(page, zone, !enabled);
    HostAcroViewPageViewInvalidateRect(view, nullptr);
    HostAcroViewPageViewDrawNow(view);
    if (g_pTrapSettingsInterface != nullptr)
        g_pTrapSettingsInterface->SyncEnabledFromZone();
    if (g_pSpottingZonesInterface != nullptr)
        g_pSpottingZonesInterface->RefreshPageList();
}

} // namespace

int32_t DispatchZonesInView(HostPageView view, const HostFixedPoint* point, uint8_t mode) {
    if (!g_ShowParamSet.bShowZones && !g_ShowParamSet.bShowGlobalZones)
        return 0;
    DocTrapData* data = FindDocTrapData(HostAcroViewPageViewGetDocView(view));
    if (data == nullptr || !data->pZones)
        return 0;
    TrapZoneStore* zones = data->pZones.get();
    // Cursor and click look only at the current page; drawing covers every visible page.
    int32_t first = HostAcroViewPageViewGetPageNum(view);
    int32_t last = first;
    if (mode == ZoneModeDraw) {
        first = HostAcroViewPageViewGetFirstVisiblePage(view);
        last = HostAcroViewPageViewGetLastVisiblePage(view);
    }
    const float zoom = HostAcroSupportFixedToFloat(HostAcroViewPageViewGetZoom(view));
    for (int32_t index = first; index >= 0 && index <= last; ++index) {
        // Host pages are zero-based and store pages one-based. The view's current page is switched
        // to each walked page so the host's conversions use it, then set back.
        const int32_t previous = HostAcroViewPageViewSetPageNum(view, index);
        const auto page = static_cast<uint16_t>(index + 1);
        bool handled = false;
        if (g_ShowParamSet.bShowZones) {
            // The order may change under a click (none does today); walk a copy of the numbers.
            std::vector<uint16_t> numbers;
            for (uint32_t j = 0; j < zones->GetZoneCount(page); ++j) {
                uint16_t zone = 0;
                if (zones->GetZoneByOrder(page, j, zone) != nullptr)
                    numbers.push_back(zone);
            }
            for (size_t j = 0; j < numbers.size() && !handled; ++j)
                handled = DispatchZone(view, point, mode, zoom, page, numbers[j], zones) != 0;
        }
        if (!handled && g_ShowParamSet.bShowGlobalZones && zones->GetGlobalZonesAdded())
            handled = DispatchZone(view, point, mode, zoom, page, 0, zones) != 0;
        HostAcroViewPageViewSetPageNum(view, previous);
        if (handled)
            return 1;
    }
    return 0;
}

HostBool DispatchZone(HostPageView view, const HostFixedPoint* point, uint8_t mode, float zoom,
                      uint16_t page, uint16_t zone, TrapZoneStore* zones) {
    const TrapZone* z = zones->GetZone(page, zone);
    if (z == nullptr || !z->quad)
        return 0;
    // A null point never hits a marker, so drawing works without one.
    const bool onMarker = point != nullptr && HitTestZoneMarker(zoom, *z, point->h, point->v);
    switch (mode) {
    case ZoneModeCursor:
        if (!onMarker)
            return 0;
        SetStandardCursor(CursorZoneMarker);
        return 1;
    case ZoneModeClick:
        if (!onMarker)
            return 0;
        ToggleZoneEnabled(view, page, zone, *zones);
        return 1;
    case ZoneModeDraw:
        DrawZone(z, page, zone, view);
        // Drawing answers 0, so every zone on every visible page gets drawn.
        return 0;
    default:
        return 0;
    }
}
