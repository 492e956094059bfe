// The global zones: one per page, as large as the page box the preferences name.
#include "GuardedHostCall.h"
#include "PageContentGuard.h"
#include "TrapGeometry.h"
#include "TrapNameTables.h"
#include "TrapPreferences.h"
#include "TrapZoneStore.h"

// Store pages are one-based: loop index 0 fills page 1. Zone number 0 on each page holds that
// page's global zone.
void TrapZoneStore::BuildGlobalZones() {
    const HostDocument doc =
        HostAcroViewDocViewGetDocument(HostAcroViewPageViewGetDocView(pageView_));
    if (doc == nullptr)
        return;
    // The box named in the preferences is looked up by atom. A page that lacks this box falls back
    // to its media box below.
    const HostAtom box = HostCoreAtomFromString(PageBoxName(g_TrapPrefs.nGlobalZone2Box));
    const HostAtom mediaBox = HostCoreAtomFromString(PageBoxName(PageBoxMedia));
    GuardedHostCallWithAlert([&] {
        for (int32_t index = 0; index < nPages_; ++index) {
            PageContentGuard held;
            const HostPage page = held.Page(HostPDModelAcquirePage(doc, index));
            HostFixedRect rect{};
            if (!HostPDModelGetPageBox(page, box, &rect))
                HostPDModelGetPageBox(page, mediaBox, &rect);
            const auto pageNumber = static_cast<uint16_t>(index + 1);
            TrapZone* zone = GetZone(pageNumber, 0);
            // A page without a global zone gets a new one from Make(1), stored under that page and
            // number 0.
            if (zone == nullptr) {
                auto made = TrapZone::Make(1);
                zone = made.get();
                zones_[pageNumber][0] = std::move(made);
            }
            // An existing global zone keeps its flags; only its rectangle follows the box.
            if (!zone->quad)
                zone->quad = std::make_unique<HostFixed[]>(TrapZoneQuadValues);
            RectToQuad(zone->quad.get(), rect.left, rect.top, rect.right, rect.bottom);
        }
    });
}
