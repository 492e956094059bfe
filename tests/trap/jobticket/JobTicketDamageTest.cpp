// Damaged job tickets: the document opens, the parts of the ticket that can be read are kept
// and the rest is left out.
#include "JobTicketFixture.h"

#include "TrapTools.h"

#include "core/FaultInjection.h"
#include "view/Alerts.h"
#include "view/Input.h"

#include <functional>

namespace {

// Handles into the ticket parts the damage functions change: the catalog, its "/JT1", the first
// document entry and that entry's ink-set dictionary. region indexes the regions of the "/P" entry
// at index 1, the page the cases call page 2.
struct Ticket {
    QPDFObjectHandle catalog;
    QPDFObjectHandle root; // "JT1"
    QPDFObjectHandle doc;
    QPDFObjectHandle inks;
    QPDFObjectHandle page(int index) { return doc.getKey("/P").getArrayItem(index); }
    QPDFObjectHandle region(int index) { return page(1).getKey("/TR").getArrayItem(index); }
};

// An array of count reals 0, 10, 20 and so on. Six values is fewer than the eight that four
// corners take.
QPDFObjectHandle Numbers(int count) {
    QPDFObjectHandle array = QPDFObjectHandle::newArray();
    for (int i = 0; i < count; ++i)
        array.appendItem(QPDFObjectHandle::newReal(10.0 * i, 1));
    return array;
}

// Each open in a loop gets a new file name from count_, so a copy never overwrites one still open.
class DamagedTicket : public SavedTicketTest {
protected:
    // Opens a copy of the good file whose ticket the damage changed.
    host::DocView& openDamaged(const std::function<void(Ticket&)>& damage) {
        // openChangedCopy hands the damage a QPDF of the good file, then opens the changed copy
        // under the given name.
        return openChangedCopy(
            [&](QPDF& pdf) {
                Ticket t;
                t.catalog = pdf.getRoot();
                t.root = t.catalog.getKey("/JT1");
                // The document entry is "/Cn"[0]."/D"[0]; the ink set lives in its "/T"."/D".
                t.doc = t.root.getKey("/Cn").getArrayItem(0).getKey("/D").getArrayItem(0);
                t.inks = t.doc.getKey("/T").getKey("/D");
                damage(t);
            },
            "damaged" + std::to_string(++count_) + ".pdf");
    }
    // Incremented before use, so the first copy is "damaged1.pdf".
    int count_ = 0;
};

struct DamageCase {
    const char* what;
    std::function<void(Ticket&)> damage;
    // Zone numbers in front-to-back order, read with GetZoneByOrder.
    std::vector<uint16_t> page2Order; // zones of page 2, front first
    // Counted over pages 1 to 16, including pages the document lacks.
    int globalPages;                  // pages that got back a global zone
    const char* inkName;
    std::vector<std::string> inks;
};

// kTicketInks is the intact ticket's ink order. kHostInks is the set built from the host's page
// inks when the ticket cannot be read; that set is named "default.ink".
const std::vector<std::string> kTicketInks{"Yellow", "Gold", "Cyan", "Magenta", "Black"};
const std::vector<std::string> kHostInks{"Cyan", "Magenta", "Yellow", "Black"};

TEST_F(DamagedTicket, WhatCanBeReadIsKeptAndTheRestLeftOut) {
    // Region 0 of page 2 is zone 3 and region 1 is zone 1. Damage to one region drops only that
    // zone. Damage to a page's place or region list costs that page its global zone, leaving 2.
    // Damage that leaves "/JT1" unreadable falls back to the host's inks with no zones.
    const DamageCase cases[] = {
        {"intact", [](Ticket&) {}, {3, 1}, 3, "Custom", kTicketInks},
        {"no contents",
         [](Ticket& t) { t.root.removeKey("/Cn"); },
         {},
         0,
         "default.ink",
         kHostInks},
        {"ticket is a number",
         [](Ticket& t) { t.catalog.replaceKey("/JT1", QPDFObjectHandle::newInteger(5)); },
         {},
         0,
         "default.ink",
         kHostInks},
        {"no page list", [](Ticket& t) { t.doc.removeKey("/P"); }, {}, 0, "Custom", kTicketInks},
        {"outline of six numbers",
         [](Ticket& t) { t.region(1).replaceKey("/TZ", Numbers(6)); },
         {3},
         3,
         "Custom",
         kTicketInks},
        {"outline holding a name",
         [](Ticket& t) {
             // Puts a name in the third outline value, so region 0 (zone 3) is dropped.
             t.region(0).getKey("/TZ").setArrayItem(2, QPDFObjectHandle::newName("/Wide"));
         },
         {1},
         3,
         "Custom",
         kTicketInks},
        {"zone number as text",
         [](Ticket& t) { t.region(0).replaceKey("/HLVN_Index", QPDFObjectHandle::newString("3")); },
         {1},
         3,
         "Custom",
         kTicketInks},
        {"zone number beyond 16 bits",
         [](Ticket& t) {
             // 65539 is not cut to 16 bits, where it would read as 3 (65539 − 65536). The region
             // is dropped instead.
             t.region(0).replaceKey("/HLVN_Index", QPDFObjectHandle::newInteger(65539));
         },
         {1},
         3,
         "Custom",
         kTicketInks},
        {"zone number beyond 32 bits",
         [](Ticket& t) {
             t.region(0).replaceKey("/HLVN_Index", QPDFObjectHandle::newInteger(99999999999LL));
         },
         {1},
         3,
         "Custom",
         kTicketInks},
        {"regions not a list",
         [](Ticket& t) { t.page(1).replaceKey("/TR", QPDFObjectHandle::newDictionary()); },
         {},
         2,
         "Custom",
         kTicketInks},
        {"page without its place",
         [](Ticket& t) { t.page(2).removeKey("/W"); },
         {3, 1},
         2,
         "Custom",
         kTicketInks},
        {"page beyond the document",
         [](Ticket& t) { t.page(2).getKey("/W").setArrayItem(0, QPDFObjectHandle::newInteger(7)); },
         {3, 1},
         2,
         "Custom",
         kTicketInks},
        {"page place beyond 32 bits",
         [](Ticket& t) {
             t.page(0).getKey("/W").setArrayItem(0, QPDFObjectHandle::newInteger(-99999999999LL));
         },
         {3, 1},
         2,
         "Custom",
         kTicketInks},
        {"colorants without dictionaries",
         [](Ticket& t) { t.inks.removeKey("/CD"); },
         {3, 1},
         3,
         "Custom",
         kTicketInks},
        {"ink list with a number and a repeat",
         [](Ticket& t) {
             QPDFObjectHandle list = QPDFObjectHandle::newArray();
             list.appendItem(QPDFObjectHandle::newName("/Gold"));
             list.appendItem(QPDFObjectHandle::newInteger(3));
             list.appendItem(QPDFObjectHandle::newName("/Gold"));
             // The integer is skipped and the second Gold is not added again. The host's process
             // inks then follow Gold in the host's order.
             t.inks.replaceKey("/TO", list);
         },
         {3, 1},
         3,
         "Custom",
         {"Gold", "Cyan", "Magenta", "Yellow", "Black"}},
    };
    // Each case opens a fresh damaged copy and closes it at the end, so no case sees another's
    // zones.
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        host::DocView& view = openDamaged(c.damage);
        const DocTrapData* data = FindDocTrapData(view.handle());
        ASSERT_NE(data, nullptr);
        std::vector<uint16_t> order;
        for (uint32_t j = 0; j < data->pZones->GetZoneCount(kPage); ++j) {
            uint16_t zone = 0;
            // GetZoneByOrder writes the zone number at order index j into zone.
            data->pZones->GetZoneByOrder(kPage, j, zone);
            order.push_back(zone);
        }
        EXPECT_EQ(order, c.page2Order);
        int globals = 0;
        // Pages the document lacks are looked at too: nothing may land there.
        for (uint16_t page = 1; page <= 16; ++page)
            globals += data->pZones->GetZone(page, 0) != nullptr;
        EXPECT_EQ(globals, c.globalPages);
        // The added flag is 1 whenever any page got back a global zone, whatever the count.
        EXPECT_EQ(data->pZones->GetGlobalZonesAdded(), c.globalPages > 0 ? 1 : 0);
        for (uint16_t zone : c.page2Order)
            EXPECT_NE(data->pParamSets->Get(kPage, zone), nullptr) << zone;
        EXPECT_STREQ(data->pInkSet->GetName(), c.inkName);
        std::vector<std::string> inks;
        for (const auto& ink : data->pInkSet->inks)
            inks.push_back(HostCoreAtomToString(ink->atom));
        EXPECT_EQ(inks, c.inks);
        // No damage in the table may raise an alert.
        EXPECT_TRUE(host::alerts().log().empty());
        host::docViews().close(view);
    }
}

// Each name would lead outside the settings folder. The file written at the root would show Cyan
// as 0.123 if it were followed. Instead the set stays "default.ink" with Cyan at 0.61, and each
// open raises exactly one alert.
TEST_F(DamagedTicket, AnInkSetNameThatIsNoPlainFileNameIsNeverFollowed) {
    // Where "..\\..\\x.ink" leads from the settings folder.
    root_->writeFile("C:\\x.ink", "[Cyan]\r\nfDensity=0.123\r\n");
    for (const char* name : {"..\\..\\x.ink", "../../x.ink", "C:x.ink", "..", "."}) {
        SCOPED_TRACE(name);
        const size_t alerts = host::alerts().log().size();
        host::DocView& view = openDamaged([&](Ticket& t) {
            t.inks.replaceKey("/CSN", QPDFObjectHandle::newName(std::string("/") + name));
        });
        const DocTrapData* data = FindDocTrapData(view.handle());
        ASSERT_NE(data, nullptr);
        EXPECT_STREQ(data->pInkSet->GetName(), "default.ink");
        EXPECT_FLOAT_EQ(data->pInkSet->FindInk(HostCoreAtomFromString("Cyan"))->fDensity, 0.61f);
        EXPECT_EQ(host::alerts().log().size(), alerts + 1);
        host::docViews().close(view);
    }
}

TEST_F(DamagedTicket, ARegionIsReadWithTheParametersOfItsOwnNumberAndRenamedToThem) {
    // Region 0 names "/TP1" although its own number is 3.
    host::DocView& view = openDamaged(
        [](Ticket& t) { t.region(0).replaceKey("/TP", QPDFObjectHandle::newName("/TP1")); });
    const DocTrapData& data = *FindDocTrapData(view.handle());
    // The region is loaded with zone 3's parameters. Its "/TP" is rewritten to "/TP3" in the open
    // document, while flag bit 1 stays clear.
    EXPECT_EQ(ParamSetTexts(*data.pParamSets->Get(kPage, 3)), ParamSetTexts(*zoneSet(3)));
    EXPECT_EQ(data.pZones->IsZoneEnabled(kPage, 3), 1);
    QPDFObjectHandle region = view.document()
                                  .qpdf()
                                  .getRoot()
                                  .getKey("/JT1")
                                  .getKey("/Cn")
                                  .getArrayItem(0)
                                  .getKey("/D")
                                  .getArrayItem(0)
                                  .getKey("/P")
                                  .getArrayItem(1)
                                  .getKey("/TR")
                                  .getArrayItem(0);
    EXPECT_EQ(region.getKey("/TP").getName(), "/TP3");
    EXPECT_EQ(HostPDModelGetDocFlags(view.document().handle()) & 1, 0u);
}

TEST_F(DamagedTicket, ParameterKeysMissingOrOfAnotherTypeKeepTheirDefaults) {
    // "/SL" is removed. The other keys get values of another type, or, for the joint style, a name
    // the table lacks.
    host::DocView& view = openDamaged([](Ticket& t) {
        QPDFObjectHandle params = t.page(1).getKey("/TP").getKey("/TP3");
        params.removeKey("/SL");
        params.replaceKey("/TW", QPDFObjectHandle::newName("/Wide"));
        params.replaceKey("/E", QPDFObjectHandle::newInteger(0));
        params.replaceKey("/ITI", QPDFObjectHandle::newReal(0.0, 1));
        params.replaceKey("/HLVN_TrapJointStyle", QPDFObjectHandle::newName("/round"));
        params.replaceKey("/HLVN_Preset", QPDFObjectHandle::newString("Named.etp"));
    });
    const DocTrapData& data = *FindDocTrapData(view.handle());
    const TrapParamSet& set = *data.pParamSets->Get(kPage, 3);
    const TrapParamSet defaults;
    EXPECT_EQ(set.rules.nStepLimit, defaults.rules.nStepLimit);
    EXPECT_EQ(set.geometry.fNormalTrapWidth, defaults.geometry.fNormalTrapWidth);
    EXPECT_EQ(set.rules.bTrapImageToImage, defaults.rules.bTrapImageToImage);
    EXPECT_EQ(set.geometry.nTrapJointStyle, 0); // a name not in the table
    EXPECT_STREQ(set.strName, defaults.strName);
    // "/E" given as the integer 0 does not disable the zone, and keys left untouched keep the
    // ticket's values.
    EXPECT_EQ(data.pZones->IsZoneEnabled(kPage, 3), 1);
    EXPECT_EQ(set.rules.nBlackColorLimit, zoneSet(3)->rules.nBlackColorLimit);
    EXPECT_EQ(set.geometry.nTrapEndStyle, zoneSet(3)->geometry.nTrapEndStyle);
}

TEST_F(DamagedTicket, AHostFailureWhileReadingKeepsWhatWasReadAndTheDocumentOpens) {
    // The ink list is read before the pages, so a failure among the outlines keeps the inks.
    host::faults().raiseAt("HostCosReadReal", 8, 1);
    host::DocView& view = host::docViews().open(good_);
    const DocTrapData* data = FindDocTrapData(view.handle());
    ASSERT_NE(data, nullptr);
    EXPECT_STREQ(data->pInkSet->GetName(), "Custom");
    EXPECT_EQ(data->pInkSet->GetCount(), kTicketInks.size());
    // The failure comes while page 2's outlines are read, so none of its zones are kept.
    EXPECT_EQ(data->pZones->GetZoneCount(kPage), 0u);
    EXPECT_TRUE(host::alerts().log().empty());
}

TEST_F(DamagedTicket, AnOutlineListedInAnyOrderIsClickedInsideItAsDrawn) {
    // Zone 3 spans x 50 to 250.75 and y 200 to 400; its corners listed right to left and top
    // to bottom.
    host::DocView& view = openDamaged([](Ticket& t) {
        QPDFObjectHandle outline = QPDFObjectHandle::newArray();
        // The corners are listed right to left and top to bottom. QuadToRect must still give the
        // least and greatest x and y.
        for (double v : {250.75, 400.0, 250.75, 200.0, 50.0, 200.0, 50.0, 400.0})
            outline.appendItem(QPDFObjectHandle::newReal(v, 2));
        t.region(0).replaceKey("/TZ", outline);
    });
    TrapZoneStore& zones = *FindDocTrapData(view.handle())->pZones;
    const HostFixedRect rect = QuadToRect(zones.GetZone(kPage, 3)->quad.get());
    EXPECT_EQ(rect.left, HostAcroSupportFloatToFixed(50.0f));
    EXPECT_EQ(rect.right, HostAcroSupportFloatToFixed(250.75f));
    EXPECT_EQ(rect.bottom, HostAcroSupportFloatToFixed(200.0f));
    EXPECT_EQ(rect.top, HostAcroSupportFloatToFixed(400.0f));

    // The Pointer's click in the middle of the outline chooses the zone.
    const HostPageView pageView = view.pageView().handle();
    // GoToPage counts pages from 0, hence kPage - 1.
    HostAcroViewPageViewGoToPage(pageView, kPage - 1);
    // A rect with no size at (150, 300), the outline's middle, so its device left and top are the
    // point to click.
    const HostFixedRect middle{
        HostAcroSupportFloatToFixed(150.0f), HostAcroSupportFloatToFixed(300.0f),
        HostAcroSupportFloatToFixed(150.0f), HostAcroSupportFloatToFixed(300.0f)};
    HostDevRect device{};
    HostAcroViewPageViewRectToDevice(pageView, &middle, &device);
    HostAcroViewSetActiveTool(&g_PointerTool, 1);
    // The selection is cleared first, so the click's choice is the only one selected afterwards.
    zones.ClearSelection();
    host::input().click(view.pageView(), device.left, device.top);
    ASSERT_EQ(zones.GetSelectedCount(), 1u);
    uint16_t page = 0;
    uint16_t zone = 0;
    zones.GetSelectedZone(0, page, zone);
    EXPECT_EQ(page, kPage);
    EXPECT_EQ(zone, 3);
}

TEST_F(DamagedTicket, ParameterValuesOutsideWhatThePagesAcceptTakeTheirDefaults) {
    // Each of these values lies outside the range its page accepts, and each falls back to its
    // default on its own.
    host::DocView& view = openDamaged([](Ticket& t) {
        QPDFObjectHandle params = t.page(1).getKey("/TP").getKey("/TP3");
        params.replaceKey("/SL", QPDFObjectHandle::newReal(5.0, 1));      // 500 %
        params.replaceKey("/BCL", QPDFObjectHandle::newReal(-0.5, 1));    // -50 %
        params.replaceKey("/BW", QPDFObjectHandle::newReal(100000.0, 1)); // 100000 pt
        params.replaceKey("/BDL", QPDFObjectHandle::newReal(0.0, 1));     // below 0.001
        params.replaceKey("/HLVN_BlackOverprintTextUpto", QPDFObjectHandle::newReal(-1.0, 1));
    });
    const TrapParamSet& set = *FindDocTrapData(view.handle())->pParamSets->Get(kPage, 3);
    const TrapParamSet defaults;
    EXPECT_EQ(set.rules.nStepLimit, defaults.rules.nStepLimit);
    EXPECT_EQ(set.rules.nBlackColorLimit, defaults.rules.nBlackColorLimit);
    EXPECT_EQ(set.geometry.fBlackTrapWidth, defaults.geometry.fBlackTrapWidth);
    EXPECT_EQ(set.rules.fBlackDensityLimit, defaults.rules.fBlackDensityLimit);
    EXPECT_EQ(set.smallObjects.fBOTextUpto, defaults.smallObjects.fBOTextUpto);
    // The values in range are the ticket's.
    EXPECT_EQ(set.rules.fComDensityLimit, zoneSet(3)->rules.fComDensityLimit);
    EXPECT_EQ(set.geometry.fNormalTrapWidth, zoneSet(3)->geometry.fNormalTrapWidth);
    EXPECT_STREQ(set.strName, zoneSet(3)->strName);
}

} // namespace
