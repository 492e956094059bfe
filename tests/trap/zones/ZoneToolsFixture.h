// Tarnwick in the host with a two-page document open (612 x 792 points per page, at zoom 1.0
// one pixel per point), the operator working on it with the zone tools.
#pragma once

#include "TrapHostFixture.h"

#include "DocTrapData.h"
#include "TrapCursors.h"
#include "TrapGeometry.h"
#include "TrapTools.h"
#include "ZoneDialogInterfaces.h"

#include "view/Cursors.h"
#include "view/Input.h"

#include <win32/ResourceTables.h>

#include <string>

class ZoneToolsTest : public TrapHostTest {
protected:
    static constexpr uintptr_t kTrapModule = 0x7000;

    void beforeLoad() override {
        // The plug-in's two cursors, so that tests can tell which one is shown.
        win32::resourcesOf(reinterpret_cast<HINSTANCE>(kTrapModule))
            .cursor(IDC_POINTER_EMPTY, {})
            .cursor(IDC_POINTER_ZONE, {});
    }
    void SetUp() override {
        TrapHostTest::SetUp();
        view_ = &host::docViews().open(textPdf(2, "zones.pdf"));
    }
    void TearDown() override {
        g_pTrapSettingsInterface = nullptr;
        g_pSpottingZonesInterface = nullptr;
        TrapHostTest::TearDown();
    }

    // A fresh document in front, for a table whose cases each start from no zones.
    void openAnother(int n) {
        view_ = &host::docViews().open(textPdf(2, ("zones" + std::to_string(n) + ".pdf").c_str()));
    }

    host::PageView& pv() { return view_->pageView(); }
    HostPageView pvh() { return pv().handle(); }
    TrapZoneStore& zones() { return *FindDocTrapData(view_->handle())->pZones; }
    TrapParamSetMap& sets() { return *FindDocTrapData(view_->handle())->pParamSets; }
    HostDocument document() { return HostAcroViewDocViewGetDocument(view_->handle()); }
    bool modified() { return (HostPDModelGetDocFlags(document()) & 1) != 0; }

    void useTool(HostToolRec& tool) { HostAcroViewSetActiveTool(&tool, 1); }
    void drag(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t modifiers = 0) {
        host::input().pressAndDrag(pv(), x1, y1, {{x2, y2}}, modifiers);
    }
    // A zone dragged out with the Rectangular Zone tool between two device points.
    void drawZone(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        useTool(g_RectZoneTool);
        drag(x1, y1, x2, y2);
    }
    // What the host makes of a device rectangle on the current page.
    HostFixedRect onPage(const HostDevRect& rect) {
        HostFixedRect out{};
        HostAcroViewPageViewDeviceRectToPage(pvh(), &rect, &out);
        return out;
    }
    HostFixedRect rectOf(uint16_t page, uint16_t zone) {
        const TrapZone* z = zones().GetZone(page, zone);
        return z == nullptr ? HostFixedRect{} : QuadToRect(z->quad.get());
    }
    // The front-to-back zone numbers of a page.
    std::vector<uint16_t> orderOf(uint16_t page) {
        std::vector<uint16_t> order;
        for (uint32_t i = 0; i < zones().GetZoneCount(page); ++i) {
            uint16_t zone = 0;
            zones().GetZoneByOrder(page, i, zone);
            order.push_back(zone);
        }
        return order;
    }
    std::vector<TrapZoneKey> selection() {
        std::vector<TrapZoneKey> keys;
        for (uint32_t n = 0; n < zones().GetSelectedCount(); ++n) {
            uint16_t page = 0;
            uint16_t zone = 0;
            zones().GetSelectedZone(n, page, zone);
            keys.push_back(MakeZoneKey(page, zone));
        }
        return keys;
    }
    // The cursor shown last: "#125" for a cursor of the plug-in, the id of a host cursor.
    std::string cursorShown() {
        const HostCursor cursor = host::cursors().current();
        const int32_t id = host::cursors().idOf(cursor);
        if (id >= 0)
            return std::to_string(id);
        const win32::CursorInfo* info = win32::findCursorInfo(reinterpret_cast<HCURSOR>(cursor));
        return info == nullptr ? "none" : info->name;
    }
    std::string undoTitle() { return host::docViews().undoTitle(*view_); }
    std::string redoTitle() { return host::docViews().redoTitle(*view_); }
    size_t undoCount() { return view_->undoList.size(); }

    host::DocView* view_ = nullptr;
};
