// The zones drawn over a page view: outlines and handles in the zone's colour, a form with the
// enable marker and the label, the geometry that follows the zoom, and nothing drawn or hit
// while both kinds of zones are hidden.
#include "ZoneToolsFixture.h"

#include "TrapNameTables.h"
#include "TrapPreferences.h"
#include "TrapRefresh.h"

#include "document/Document.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

constexpr HostDevRect kZoneA{100, 100, 200, 250};

std::string Printf(const char* format, double a, double b) {
    char text[128];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

HostFixed Channel(uint32_t value) {
    return HostAcroSupportFloatToFixed(static_cast<float>(value) / 255.0f);
}

class ZoneDrawing : public ZoneToolsTest {
protected:
    // The entries of one drawing pass of the view.
    std::vector<host::DrawingEntry> drawPass() {
        pv().clearLog();
        HostAcroViewPageViewDrawNow(pvh());
        return pv().drawingLog();
    }
    static std::vector<host::DrawingEntry> only(const std::vector<host::DrawingEntry>& log,
                                                host::DrawingEntry::Kind kind) {
        std::vector<host::DrawingEntry> found;
        for (const host::DrawingEntry& e : log)
            if (e.kind == kind)
                found.push_back(e);
        return found;
    }
    static size_t count(const std::string& text, const std::string& piece) {
        size_t n = 0;
        for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
            ++n;
        return n;
    }
    float pageRight(uint16_t zone) { return rectOf(1, zone).right / 65536.0f; }
    float pageBottom(uint16_t zone) { return rectOf(1, zone).bottom / 65536.0f; }
};

TEST_F(ZoneDrawing, EachZoneGetsItsOutlineOrHandlesAndAFormWithMarkerAndLabel) {
    zones().BuildGlobalZones();
    zones().SetGlobalZonesAdded(1);
    drawZone(kZoneA.left, kZoneA.top, kZoneA.right, kZoneA.bottom);
    drawZone(300, 300, 400, 400);
    zones().SetZoneEnabled(1, 1, 0);
    const auto log = drawPass();

    const auto handles = only(log, host::DrawingEntry::RectHandles);
    ASSERT_EQ(handles.size(), 1u); // zone 2, the selected one
    EXPECT_EQ(handles[0].rect.left, 300);
    EXPECT_EQ(handles[0].rect.bottom, 400);
    EXPECT_EQ(handles[0].color.component[0], Channel(255));
    EXPECT_EQ(handles[0].color.component[1], Channel(0));
    // Zone 1 and the global zones of both visible pages.
    const auto outlines = only(log, host::DrawingEntry::RectOutline);
    ASSERT_EQ(outlines.size(), 3u);
    EXPECT_EQ(outlines[0].rect.left, kZoneA.left);
    EXPECT_EQ(outlines[1].color.component[1], Channel(255)); // the global zones are green

    const auto forms = only(log, host::DrawingEntry::CosForm);
    ASSERT_EQ(forms.size(), 4u);
    // Front zone first; zone 2 enabled (a check mark of two lines), zone 1 disabled (a dash).
    EXPECT_NE(forms[0].content.find("(Zone 1-2)Tj"), std::string::npos);
    EXPECT_EQ(count(forms[0].content, " l\n"), 2u);
    EXPECT_NE(forms[1].content.find("(Zone 1-1)Tj"), std::string::npos);
    EXPECT_EQ(count(forms[1].content, " l\n"), 1u);
    EXPECT_NE(forms[2].content.find("(Global)Tj"), std::string::npos);
    EXPECT_NE(forms[3].content.find("(Global)Tj"), std::string::npos);
    EXPECT_NE(forms[0].dictionary.find("/Form"), std::string::npos);
    EXPECT_NE(forms[0].resources.find("/F1"), std::string::npos);
    EXPECT_NE(forms[0].resources.find("/opGS_50_100"), std::string::npos);
    // Without the fill switch no fill is drawn.
    EXPECT_EQ(forms[0].content.find("/opGS gs"), std::string::npos);
}

TEST_F(ZoneDrawing, TheFillSwitchFillsZoneAndMarker) {
    drawZone(kZoneA.left, kZoneA.top, kZoneA.right, kZoneA.bottom);
    g_ShowParamSet.bShowZoneFill = 1;
    const auto forms = only(drawPass(), host::DrawingEntry::CosForm);
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(count(forms[0].content, "/opGS gs\n"), 2u);
}

TEST_F(ZoneDrawing, MarkerAndLabelScaleWithTheZoom) {
    zones().RaiseMaxZoneNumber(1, 9);
    drawZone(kZoneA.left, kZoneA.top, kZoneA.right, kZoneA.bottom);
    pv().zoomTo(2 * HostFixedOne);
    const auto forms = only(drawPass(), host::DrawingEntry::CosForm);
    ASSERT_EQ(forms.size(), 1u);
    const std::string& content = forms[0].content;
    EXPECT_NE(content.find("(Zone 1-10)Tj"), std::string::npos);
    // The marker is 11.25 wide with its right edge 2.5 left of the zone's; the label of nine
    // characters starts 56.5 left of the zone's right edge, 3.75 above its bottom.
    const double right = pageRight(10);
    const double bottom = pageBottom(10);
    EXPECT_NE(content.find(Printf("%f %f 11.250000 11.250000 re S", right - 13.75, bottom + 13.75)),
              std::string::npos)
        << content;
    EXPECT_NE(content.find(Printf("%f %f Td", right - 56.5, bottom + 3.75)), std::string::npos);
    EXPECT_NE(content.find("BT /F1 10.000000 Tf"), std::string::npos);
}

TEST_F(ZoneDrawing, AColourChannelOf128IsWrittenAsOneDecimal) {
    g_TrapPrefs.ZoneColor = MakeTrapColor(128, 0, 255);
    drawZone(kZoneA.left, kZoneA.top, kZoneA.right, kZoneA.bottom);
    const auto forms = only(drawPass(), host::DrawingEntry::CosForm);
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms[0].content.rfind("0.5 0.0 1.0 RG\n0.5 0.0 1.0 rg\n", 0), 0u);
}

TEST_F(ZoneDrawing, AZonePartlyLeftOfTheVisibleAreaIsDrawnFromTheAreasEdge) {
    drawZone(kZoneA.left, kZoneA.top, kZoneA.right, kZoneA.bottom);
    pv().scrollTo(150, 0);
    HostDevRect aperture{};
    HostAcroViewPageViewGetAperture(pvh(), &aperture);
    const double visibleLeft = onPage(aperture).left / 65536.0;
    ASSERT_GT(visibleLeft, rectOf(1, 1).left / 65536.0);
    const auto forms = only(drawPass(), host::DrawingEntry::CosForm);
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_NE(forms[0].content.find(Printf("1 0 0 1 %f %f cm \n", -visibleLeft, -pageBottom(1))),
              std::string::npos);
    EXPECT_EQ(forms[0].rect.left, aperture.left);
}

TEST_F(ZoneDrawing, AZoneWhollyRightOfOrAboveTheVisibleAreaDrawsNoForm) {
    drawZone(kZoneA.left, kZoneA.top, kZoneA.right, kZoneA.bottom); // page x 100-200
    drawZone(500, 100, 600, 250);                                   // page x 500-600
    drawZone(100, 600, 200, 700);                                   // lower on the page
    struct Case {
        const char* what;
        HostFixed zoom;
        int32_t scrollY;
        size_t forms;
    };
    const Case cases[] = {
        // 200 points of the page's width are visible: the zone at x 500 lies right of them.
        {"right", 4 * HostFixedOne, 0, 2},
        // Scrolled down past the two upper zones: they lie above the visible area.
        {"above", HostFixedOne, 550, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pv().zoomTo(c.zoom);
        pv().scrollTo(0, c.scrollY);
        EXPECT_EQ(only(drawPass(), host::DrawingEntry::CosForm).size(), c.forms);
    }
}

TEST_F(ZoneDrawing, ARedrawMakesNoObjectOnceEachZoneHasItsFormAndDrawsTheSame) {
    drawZone(kZoneA.left, kZoneA.top, kZoneA.right, kZoneA.bottom);
    drawZone(300, 300, 400, 400);
    const auto first = only(drawPass(), host::DrawingEntry::CosForm);
    ASSERT_EQ(first.size(), 2u);
    host::CosStore& store = view_->document().cos();
    const size_t objects = store.size();
    for (int pass = 0; pass < 3; ++pass) {
        const auto again = only(drawPass(), host::DrawingEntry::CosForm);
        ASSERT_EQ(again.size(), first.size());
        for (size_t i = 0; i < first.size(); ++i) {
            EXPECT_EQ(again[i].content, first[i].content);
            EXPECT_EQ(again[i].dictionary, first[i].dictionary);
            EXPECT_EQ(again[i].resources, first[i].resources);
            EXPECT_EQ(again[i].rect.left, first[i].rect.left);
            EXPECT_EQ(again[i].rect.top, first[i].rect.top);
        }
    }
    EXPECT_EQ(store.size(), objects);

    // A zone that changes gets a form that shows the change: the selection moves from zone 2
    // (drawn first, in front) to zone 1, whose lines grow thicker and whose label turns fully
    // opaque; scrolled, both forms follow the visible area.
    zones().SelectZone(1, 1, 0);
    const auto selected = only(drawPass(), host::DrawingEntry::CosForm);
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_NE(selected[0].content, first[0].content);
    EXPECT_NE(selected[1].content, first[1].content);
    EXPECT_NE(first[1].content.find("0.625000 w\n"), std::string::npos);
    EXPECT_NE(selected[1].content.find("1.250000 w\n"), std::string::npos);
    pv().scrollTo(0, 20);
    const auto scrolled = only(drawPass(), host::DrawingEntry::CosForm);
    ASSERT_EQ(scrolled.size(), 2u);
    EXPECT_EQ(scrolled[0].rect.bottom, selected[0].rect.bottom - 20);

    // Nothing of the forms reaches the saved file, and it opens as a plain document.
    const std::string path = pathOf("drawn.pdf");
    host::docViews().save(*view_, path);
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find("ZoneLabelFont"), std::string::npos);
    EXPECT_EQ(bytes.find("opGS_50_100"), std::string::npos);
}

TEST_F(ZoneDrawing, DrawingLeavesTheDocumentAsModifiedAsItWas) {
    drawZone(kZoneA.left, kZoneA.top, kZoneA.right, kZoneA.bottom);
    for (bool before : {false, true}) {
        if (before)
            HostPDModelSetDocFlags(document(), 1);
        else
            HostPDModelClearDocFlags(document(), 1);
        ASSERT_EQ(only(drawPass(), host::DrawingEntry::CosForm).size(), 1u);
        EXPECT_EQ(modified(), before);
    }
}

TEST_F(ZoneDrawing, HiddenZonesAreNeitherDrawnNorHit) {
    drawZone(kZoneA.left, kZoneA.top, kZoneA.right, kZoneA.bottom);
    g_ShowParamSet.bShowZones = 0;
    g_ShowParamSet.bShowGlobalZones = 0;
    const auto log = drawPass();
    EXPECT_TRUE(only(log, host::DrawingEntry::CosForm).empty());
    EXPECT_TRUE(only(log, host::DrawingEntry::RectHandles).empty());
    // The marker's place: the tool's cursor, and a click that leaves the zone enabled.
    host::input().moveMouse(pv(), 183, 211);
    EXPECT_EQ(cursorShown(), "1000");
    host::input().click(pv(), 183, 211);
    EXPECT_EQ(zones().IsZoneEnabled(1, 1), 1);
}

TEST_F(ZoneDrawing, ARefreshOfAllViewsRedrawsThemAndRebuildsGlobalZonesWhenAsked) {
    view_ = &host::docViews().open(richPdf()); // page 1 has a TrimBox inside its MediaBox
    zones().BuildGlobalZones();
    zones().SetGlobalZonesAdded(1);
    const HostFixedRect trim = rectOf(1, 0);
    g_TrapPrefs.nGlobalZone2Box = PageBoxMedia;
    pv().clearLog();
    RefreshAllDocViews();
    EXPECT_TRUE(RectsEqual(rectOf(1, 0), trim));
    EXPECT_EQ(only(pv().drawingLog(), host::DrawingEntry::CosForm).size(), 2u);
    const uint32_t flags = RefreshRebuildGlobalZones;
    RefreshAllDocViews(&flags);
    EXPECT_FALSE(RectsEqual(rectOf(1, 0), trim));
    g_TrapPrefs.nGlobalZone2Box = PageBoxTrim;
}

} // namespace
