// The job ticket: written before each save, checked in the saved file with qpdf, and read
// back when the saved file is opened again.
#include "JobTicketFixture.h"

#include "JobTicket.h"

#include <qpdf/QUtil.hh>

#include <cstdlib>
#include <limits>

namespace {

// Loads the saved file into the caller's QPDF and returns the catalog's /JT1 entry. The QPDF is
// passed in because the returned handle refers into it, so it has to stay alive as long as the
// test uses the handle.
QPDFObjectHandle Ticket(QPDF& pdf, const std::string& path) {
    pdf.processFile(path.c_str());
    return pdf.getRoot().getKey("/JT1");
}

// Follows /Cn[0]/D[0], the first document dictionary of the first contents entry. The tests expect
// the writer to put exactly one of each there.
QPDFObjectHandle DocumentDict(QPDFObjectHandle ticket) {
    return ticket.getKey("/Cn").getArrayItem(0).getKey("/D").getArrayItem(0);
}

// A real as the file holds it, read back as a 32-bit float.
float FileFloat(QPDFObjectHandle real) {
    // Parses the real's text straight to float rather than double. A written 0.3f then compares
    // equal to 0.3f, which the double 0.3 would not.
    return std::strtof(real.getRealValue().c_str(), nullptr);
}

// Names keep their leading slash as qpdf returns them, so expected lists are written as "/Cyan"
// and so on.
std::vector<std::string> NameList(QPDFObjectHandle array) {
    std::vector<std::string> names;
    for (QPDFObjectHandle item : array.getArrayAsVector())
        names.push_back(item.getName());
    return names;
}

TEST_F(JobTicketTest, SavedDocumentReopensWithItsZonesParameterSetsAndInks) {
    host::DocView& view = makeTrappedDocument();
    const DocTrapData& before = *FindDocTrapData(view.handle());
    // Records every zone's outline before the save, page by page and in zone order 0, 1, 3. The
    // check after reopening walks the same order, so index q lines up with each entry.
    std::vector<std::vector<HostFixed>> quads;
    for (uint16_t page = 1; page <= 3; ++page)
        for (uint16_t zone : {0, 1, 3})
            if (const TrapZone* z = before.pZones->GetZone(page, zone))
                quads.emplace_back(z->quad.get(), z->quad.get() + TrapZoneQuadValues);
    // The global set is taken from page 1 here but compared on page 3 below. That works because
    // the global zone's set is shared by every page.
    const std::vector<std::string> globalTexts = ParamSetTexts(*before.pParamSets->Get(1, 0));
    const std::vector<std::string> zone1Texts = ParamSetTexts(*before.pParamSets->Get(kPage, 1));
    const std::vector<std::string> zone3Texts = ParamSetTexts(*before.pParamSets->Get(kPage, 3));
    // Densities and types are kept in set order, which is the order the fixture added the inks in.
    std::vector<std::pair<float, int>> inkValues;
    for (const auto& ink : before.pInkSet->inks)
        inkValues.emplace_back(ink->fDensity, ink->nInkType);
    const std::string path = save(view);
    host::docViews().close(view);

    host::DocView& reopened = host::docViews().open(path);
    const DocTrapData& after = *FindDocTrapData(reopened.handle());
    const TrapZoneStore& zones = *after.pZones;
    EXPECT_EQ(zones.GetGlobalZonesAdded(), 1);
    EXPECT_EQ(zones.GetZoneCount(kPage), 2u);
    // Both zones were added at position 0, so zone 3, added second, must come back in front at
    // order index 0.
    EXPECT_EQ(zones.GetOrderIndex(kPage, 3), 0u);
    EXPECT_EQ(zones.GetOrderIndex(kPage, 1), 1u);
    // The highest zone number is 3 even though only two numbered zones exist, so the gap left by
    // the missing zone 2 must survive the round trip.
    EXPECT_EQ(zones.GetMaxZoneNumber(kPage), 3);
    EXPECT_EQ(zones.GetSelectedCount(), 0u);
    EXPECT_EQ(zones.IsZoneEnabled(kPage, 3), 1);
    EXPECT_EQ(zones.IsZoneEnabled(kPage, 1), 0);
    size_t q = 0;
    for (uint16_t page = 1; page <= 3; ++page) {
        EXPECT_EQ(zones.IsZoneEnabled(page, 0), 0) << page;
        EXPECT_EQ(zones.GetZone(page, 0)->bGlobal, 1) << page;
        for (uint16_t zone : {0, 1, 3}) {
            const TrapZone* z = zones.GetZone(page, zone);
            if (z == nullptr)
                continue;
            ASSERT_LT(q, quads.size());
            for (int k = 0; k < TrapZoneQuadValues; ++k) {
                // Outlines travel as 32-bit floats of the fixed-point values.
                const HostFixed expected =
                    HostAcroSupportFloatToFixed(HostAcroSupportFixedToFloat(quads[q][k]));
                EXPECT_EQ(z->quad[k], expected) << page << " " << zone << " " << k;
            }
            ++q;
        }
    }
    // Every recorded zone was found again, and no zone appeared that was not there before.
    EXPECT_EQ(q, quads.size());

    EXPECT_EQ(ParamSetTexts(*after.pParamSets->Get(3, 0)), globalTexts);
    EXPECT_EQ(ParamSetTexts(*after.pParamSets->Get(kPage, 1)), zone1Texts);
    EXPECT_EQ(ParamSetTexts(*after.pParamSets->Get(kPage, 3)), zone3Texts);

    // A set of the document's own: read from the ticket, no file applied, copied to "Custom".
    const InkSet& inks = *after.pInkSet;
    EXPECT_STREQ(inks.GetName(), "Custom");
    ASSERT_EQ(inks.GetCount(), inkValues.size());
    for (uint16_t i = 0; i < inks.GetCount(); ++i) {
        EXPECT_EQ(inks.GetInk(i)->fDensity, inkValues[i].first) << i;
        EXPECT_EQ(inks.GetInk(i)->nInkType, inkValues[i].second) << i;
    }
    EXPECT_STREQ(HostCoreAtomToString(inks.GetInk(1)->atom), "Gold");
    // Cyan's rgb was never set by the fixture, which gives inks only an atom, a density and a
    // type. The value seen here is filled in while the set is read.
    EXPECT_EQ(inks.FindInk(HostCoreAtomFromString("Cyan"))->rgb, 0xFFFF00u);
    EXPECT_EQ(after.pCustomInkSet->GetCount(), inks.GetCount());
    EXPECT_STREQ(after.pCustomInkSet->GetName(), "Custom");
    // Opening a document with a ticket changes nothing the operator would have to save.
    EXPECT_EQ(HostPDModelGetDocFlags(reopened.document().handle()) & 1, 0u);
}

TEST_F(JobTicketTest, SavedTicketHasItsObjectsDirectOrIndirectAndSharedOnce) {
    host::DocView& view = makeTrappedDocument();
    QPDF pdf;
    QPDFObjectHandle ticket = Ticket(pdf, save(view));
    ASSERT_TRUE(ticket.isIndirect());
    EXPECT_FALSE(ticket.getKey("/A").isIndirect());
    QPDFObjectHandle author = ticket.getKey("/A").getArrayItem(0);
    EXPECT_TRUE(author.isIndirect());
    EXPECT_EQ(author.getKey("/Au").getStringValue(), "Stelvar Trap");
    EXPECT_EQ(author.getKey("/JTM").getStringValue(), "Stelvar Trap");
    // The ticket version is a real equal to 1.0 once read back as a float.
    EXPECT_EQ(FileFloat(ticket.getKey("/V")), 1.0f);
    EXPECT_TRUE(ticket.getKey("/Cn").isIndirect());
    QPDFObjectHandle contents = ticket.getKey("/Cn").getArrayItem(0);
    EXPECT_EQ(contents.getKey("/TSS").getName(), "/Contents");
    EXPECT_EQ(contents.getKey("/Type").getName(), "/JobTicketsContents");

    QPDFObjectHandle doc = DocumentDict(ticket);
    EXPECT_TRUE(doc.isIndirect());
    EXPECT_FALSE(doc.getKey("/TP").isIndirect());
    // At document level /TP is an empty dictionary and /TR an empty array. Zone data lives only in
    // the page entries.
    EXPECT_EQ(doc.getKey("/TP").getKeys().size(), 0u);
    EXPECT_FALSE(doc.getKey("/TR").isIndirect());
    EXPECT_EQ(doc.getKey("/TR").getArrayNItems(), 0);
    QPDFObjectHandle inks = doc.getKey("/T").getKey("/D");
    // The fixture's own ink order, not the default one, must appear in the trap order and in both
    // colorant lists.
    const std::vector<std::string> order{"/Yellow", "/Gold", "/Cyan", "/Magenta", "/Black"};
    EXPECT_EQ(NameList(inks.getKey("/TO")), order);
    for (const char* list : {"/CO", "/CP"})
        EXPECT_EQ(NameList(doc.getKey("/Co").getKey(list)), order);
    EXPECT_EQ(inks.getKey("/CSN").getName(), "/Custom");
    QPDFObjectHandle gold = inks.getKey("/CD").getKey("/Gold");
    EXPECT_TRUE(gold.isIndirect());
    EXPECT_EQ(gold.getKey("/CN").getName(), "/Gold");
    // "Gold" has 4 letters, so its type is 4 % 4 = 0, written as /Normal. Its density is 0.125 * 4
    // = 0.5, checked on the next line.
    EXPECT_EQ(gold.getKey("/CT").getName(), "/Normal"); // 4 letters: type 0
    EXPECT_EQ(FileFloat(gold.getKey("/ND")), 0.5f);
    EXPECT_EQ(doc.getKey("/Co").getKey("/HLVN_SpotPolicy").getIntValue(), 0);
    EXPECT_TRUE(doc.getKey("/Co").getKey("/S").getBoolValue());
    EXPECT_TRUE(doc.getKey("/Co").getKey("/CA").isIndirect());

    QPDFObjectHandle pages = doc.getKey("/P");
    ASSERT_EQ(pages.getArrayNItems(), 3);
    QPDFObjectHandle first = pages.getArrayItem(0);
    for (int p = 0; p < 3; ++p) {
        QPDFObjectHandle page = pages.getArrayItem(p);
        for (const char* shared : {"/T", "/Co", "/JTF"})
            EXPECT_EQ(page.getKey(shared).getObjGen(), first.getKey(shared).getObjGen());
        EXPECT_FALSE(page.getKey("/W").isIndirect());
        EXPECT_EQ(page.getKey("/W").unparse(),
                  "[ " + std::to_string(p) + " " + std::to_string(p) + " ]");
        // The global zone's parameter dictionary /TP0 is one object shared by all three pages.
        EXPECT_EQ(page.getKey("/TP").getKey("/TP0").getObjGen(),
                  first.getKey("/TP").getKey("/TP0").getObjGen());
    }
    EXPECT_EQ(first.getKey("/JTF").getKey("/Fi").getName(), "/This");

    QPDFObjectHandle page2 = pages.getArrayItem(1);
    std::vector<std::string> regionNames;
    for (QPDFObjectHandle region : page2.getKey("/TR").getArrayAsVector()) {
        EXPECT_TRUE(region.isIndirect());
        EXPECT_FALSE(region.getKey("/TZ").isIndirect());
        EXPECT_EQ(region.getKey("/TZ").getArrayNItems(), TrapZoneQuadValues);
        EXPECT_TRUE(region.getKey("/TZ").getArrayItem(0).isReal());
        regionNames.push_back(region.getKey("/TP").getName());
        EXPECT_EQ("/TP" + std::to_string(region.getKey("/HLVN_Index").getIntValue()),
                  regionNames.back());
    }
    // Regions run front to back: zone 3, then zone 1, then the global zone 0 last. Each
    // /HLVN_Index equals the number in its /TP name.
    EXPECT_EQ(regionNames, (std::vector<std::string>{"/TP3", "/TP1", "/TP0"}));
    QPDFObjectHandle zone3 = page2.getKey("/TP").getKey("/TP3");
    EXPECT_TRUE(zone3.isIndirect());
    EXPECT_TRUE(zone3.getKey("/E").getBoolValue());
    EXPECT_EQ(zone3.getKey("/HLVN_Preset").getName(), "/Fine.etp");
    // Zone 3 was given placement type 3 and end style 1. These come out as the names /Spread and
    // /Overlap.
    EXPECT_EQ(zone3.getKey("/ITP").getName(), "/Spread");
    EXPECT_EQ(zone3.getKey("/HLVN_TrapEndStyle").getName(), "/Overlap");
    EXPECT_EQ(FileFloat(zone3.getKey("/TW")), 0.3f);
    EXPECT_EQ(FileFloat(zone3.getKey("/HLVN_ThinLineSizeLimit")), 0.7f);
    // Zone 1 was made with bEnabled 0 by the fixture, so its /E must be false.
    EXPECT_FALSE(page2.getKey("/TP").getKey("/TP1").getKey("/E").getBoolValue());
    EXPECT_EQ(page2.getKey("/TP").getKey("/TP0").getKey("/HLVN_Preset").getName(),
              "/Global Set.etp");
}

TEST_F(JobTicketTest, PercentagesTravelAsFractions) {
    host::DocView& view = host::docViews().open(textPdf(1, "one.pdf"));
    const HostCosDocument cosDoc = HostPDModelGetCosDocument(view.document().handle());
    struct Case {
        const char* key;
        int32_t TrapRules::*field;
        int32_t written;
        float fraction;  // what the written value gives
        float read;      // a fraction to read
        int32_t percent; // what it reads as
    };
    const Case cases[] = {
        {"SL", &TrapRules::nStepLimit, 25, 0.25f, 0.25f, 25},
        {"TCS", &TrapRules::nColorScaling, 100, 1.0f, 0.995f, 100},
        {"BCL", &TrapRules::nBlackColorLimit, 95, 0.95f, 0.944f, 94},
        {"STL", &TrapRules::nSlidingTrapLimit, 0, 0.0f, -0.004f, 0},
    };
    for (const Case& c : cases) {
        TrapParamSet set;
        // The member pointer lets one loop write and read a different percentage field in each
        // case.
        set.rules.*c.field = c.written;
        const HostCosObj dict = HostCosMakeDict(cosDoc, 1, 25);
        WriteTrapParamsDict(cosDoc, dict, set);
        const HostCosObj written = HostCosGetDictValue(dict, HostCoreAtomFromString(c.key));
        // A written percentage is stored as a fraction, so 25 becomes 0.25.
        EXPECT_EQ(HostCosReadReal(written), c.fraction) << c.key;

        HostCosPutDictValue(dict, HostCoreAtomFromString(c.key),
                            HostCosMakeReal(cosDoc, 0, c.read));
        TrapParamSet read;
        // The field starts at -1, so a field that reading left untouched would fail the check
        // instead of passing by chance.
        read.rules.*c.field = -1;
        ReadTrapParamsDict(dict, &read);
        // The listed readings are 0.944 giving 94, 0.995 giving 100 and -0.004 giving 0, so
        // fractions are turned back into whole percentages in the 0 to 100 range.
        EXPECT_EQ(read.rules.*c.field, c.percent) << c.key;
    }
}

TEST_F(JobTicketTest, ADocumentWithoutZonesStillListsItsPagesAndInks) {
    host::DocView& view = host::docViews().open(textPdf(2, "plain.pdf"));
    QPDF pdf;
    QPDFObjectHandle doc = DocumentDict(Ticket(pdf, save(view)));
    QPDFObjectHandle pages = doc.getKey("/P");
    ASSERT_EQ(pages.getArrayNItems(), 2);
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(pages.getArrayItem(p).getKey("/TP").getKeys().size(), 0u);
        EXPECT_EQ(pages.getArrayItem(p).getKey("/TR").getArrayNItems(), 0);
        // Pages without zones still get their /W index, starting at 0.
        EXPECT_EQ(pages.getArrayItem(p).getKey("/W").getArrayItem(0).getIntValue(), p);
    }
    // With no inks given, the default set lists Cyan, Magenta, Yellow, Black in that order and is
    // named default.ink.
    EXPECT_EQ(NameList(doc.getKey("/T").getKey("/D").getKey("/TO")),
              (std::vector<std::string>{"/Cyan", "/Magenta", "/Yellow", "/Black"}));
    EXPECT_EQ(doc.getKey("/T").getKey("/D").getKey("/CD").getKeys().size(), 4u);
    EXPECT_EQ(doc.getKey("/T").getKey("/D").getKey("/CSN").getName(), "/default.ink");
}

TEST_F(JobTicketTest, EverySaveReplacesTheTicketWithOneBuiltFromTheCurrentState) {
    host::DocView& view = makeTrappedDocument();
    const HostCosObj catalog = HostCosGetRootDict(view.document().cosHandle());
    const HostAtom jt1 = HostCoreAtomFromString("JT1");
    save(view, "first.pdf");
    // Keeps the catalog's first ticket object so the second save can be shown to put a new one in
    // its place.
    const HostCosObj first = HostCosGetDictValue(catalog, jt1);
    FindDocTrapData(view.handle())->pZones->RemoveZone(kPage, 1);
    QPDF pdf;
    QPDFObjectHandle ticket = Ticket(pdf, save(view, "second.pdf"));
    EXPECT_FALSE(HostCosGetDictValue(catalog, jt1) == first);
    // After zone 1 is removed, page 2 keeps two regions: zone 3 and the global zone.
    EXPECT_EQ(DocumentDict(ticket).getKey("/P").getArrayItem(1).getKey("/TR").getArrayNItems(), 2);
    int tickets = 0;
    // Exactly one contents dictionary in the whole file shows the first ticket was not left behind
    // beside the new one.
    for (QPDFObjectHandle object : pdf.getAllObjects())
        if (object.isDictionary() && object.getKey("/Type").isNameAndEquals("/JobTicketsContents"))
            ++tickets;
    EXPECT_EQ(tickets, 1);
}

TEST_F(JobTicketTest, GapsInTheStateAreWrittenAsSoundValues) {
    host::DocView& view = makeTrappedDocument();
    DocTrapData& data = *FindDocTrapData(view.handle());
    // A zone without a set, an ink density that is no number, and a set without a name.
    data.pParamSets->Erase(kPage, 1);
    data.pInkSet->GetInk(0)->fDensity = std::numeric_limits<float>::quiet_NaN();
    data.pParamSets->Get(kPage, 3)->strName.Empty();
    const std::string path = save(view);
    host::docViews().close(view);

    const DocTrapData& after = *FindDocTrapData(host::docViews().open(path).handle());
    // A zone whose set was erased reads back as a default-constructed set, field for field.
    EXPECT_EQ(ParamSetTexts(*after.pParamSets->Get(kPage, 1)), ParamSetTexts(TrapParamSet()));
    // The NaN density is written as a number that reads back as 0.
    EXPECT_EQ(after.pInkSet->GetInk(0)->fDensity, 0.0f);
    // Only the empty name falls back to the default name. The set's other fields, such as the
    // black color limit, keep their values.
    EXPECT_STREQ(after.pParamSets->Get(kPage, 3)->strName, TrapParamSet().strName);
    EXPECT_EQ(after.pParamSets->Get(kPage, 3)->rules.nBlackColorLimit,
              zoneSet(3)->rules.nBlackColorLimit);
}

// A value that is zero with a sign, as a typed "-0" or a worked-out spot density gives, is
// written as zero.
TEST_F(JobTicketTest, ANegativeZeroIsWrittenAsZero) {
    host::DocView& view = makeTrappedDocument();
    DocTrapData& data = *FindDocTrapData(view.handle());
    data.pParamSets->Get(kPage, 3)->geometry.fNormalTrapWidth = -0.0f;
    data.pInkSet->FindInk(HostCoreAtomFromString("Gold"))->fDensity = -0.0f;
    const std::string path = save(view);
    host::docViews().close(view);

    QPDF pdf;
    QPDFObjectHandle doc = DocumentDict(Ticket(pdf, path));
    QPDFObjectHandle width =
        doc.getKey("/P").getArrayItem(kPage - 1).getKey("/TP").getKey("/TP3").getKey("/TW");
    QPDFObjectHandle density =
        doc.getKey("/T").getKey("/D").getKey("/CD").getKey("/Gold").getKey("/ND");
    // The text is compared rather than the value, because -0.0 == 0.0 as floats and only the
    // string shows that no minus sign was written.
    EXPECT_EQ(width.getRealValue(), "0.0");
    EXPECT_EQ(density.getRealValue(), "0.0");
}

} // namespace
