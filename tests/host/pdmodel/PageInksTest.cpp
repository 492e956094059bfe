// The inks of a page: process inks, then spot colorants in order of first use.
#include "DocumentTestSupport.h"

#include "document/Pages.h"
#include "pdmodel/PageInks.h"

#include "PdfBuilders.h"
#include "PreflightFixtures.h"

#include <string>
#include <vector>

namespace {

class PageInks : public DocumentTest {};

// seen keeps every ink passed to the procedure. stopAfter is how many to take before the procedure
// answers false; the default of 100 is larger than any list in these tests, so it never cuts one
// short.
struct Inks {
    std::vector<HostPageInk> seen;
    size_t stopAfter = 100;
};

// Copies each ink record into seen. It answers whether fewer than stopAfter have been taken; with
// stopAfter at 2, the second call answers false.
HostBool collect(const HostPageInk* ink, void* data) {
    auto* inks = static_cast<Inks*>(data);
    inks->seen.push_back(*ink);
    return inks->seen.size() < inks->stopAfter;
}

// Turns each colorant atom into its string, in the order the inks were enumerated.
std::vector<std::string> names(const Inks& inks) {
    std::vector<std::string> out;
    for (const auto& ink : inks.seen)
        out.push_back(HostCoreAtomToString(ink.colorant));
    return out;
}

// Writes the document under the name given, opens it and answers the inks of its first page.
std::vector<std::string> firstPageInks(const std::string& path,
                                       const fixtures::PreflightDocument& document) {
    // The document opened here is left open through host::documents(). Only the page acquired for
    // the enumeration is released.
    fixtures::writePreflightDocument(path, document);
    HostPage page = HostPDModelAcquirePage(host::documents().open(path).handle(), 0);
    Inks inks;
    HostPDModelEnumPageInks(page, HostProcOf(&collect), &inks, 0);
    HostPDModelReleasePage(page);
    return names(inks);
}

// The rich first page reaches its spots through forms and images. The four process inks come
// first, then Gold, Varnish and Silver in the order the content first uses them.
TEST_F(PageInks, ProcessInksComeFirstThenSpotsInOrderOfUseThroughFormsAndImages) {
    host::Document& doc = openRich();
    HostPage page = HostPDModelAcquirePage(doc.handle(), 0);
    Inks inks;
    HostPDModelEnumPageInks(page, HostProcOf(&collect), &inks, 0);
    EXPECT_EQ(names(inks), (std::vector<std::string>{"Cyan", "Magenta", "Yellow", "Black", "Gold",
                                                     "Varnish", "Silver"}));
    ASSERT_EQ(inks.seen.size(), 7u);
    for (const auto& ink : inks.seen) {
        // Every record carries its own size and a density of 1.
        EXPECT_EQ(ink.size, HostPageInkSize);
        EXPECT_EQ(ink.density, 1.0f);
    }
    const HostPageInk& cyan = inks.seen[0];
    EXPECT_EQ(cyan.cyan, 1.0f);
    // Cyan's RGB equivalent is full green and blue with no red.
    EXPECT_EQ((std::vector<int>{cyan.red, cyan.green, cyan.blue}), (std::vector<int>{0, 255, 255}));

    // Gold: DeviceCMYK alternate through a type 2 function with C1 = (0, 0.2, 0.8, 0.1).
    const HostPageInk& gold = inks.seen[4];
    // noCmyk at 0 marks a spot with a CMYK equivalent, taken from C1 of the tint function. Worked
    // RGB at the full tint, with k = 0.1: red 255 × 1 × 0.9 = 229.5 → 230, green 255 × 0.8 × 0.9 =
    // 183.6 → 184, blue 255 × 0.2 × 0.9 = 45.9 → 46.
    EXPECT_EQ(gold.noCmyk, 0);
    EXPECT_FLOAT_EQ(gold.magenta, 0.2f);
    EXPECT_FLOAT_EQ(gold.yellow, 0.8f);
    EXPECT_FLOAT_EQ(gold.black, 0.1f);
    EXPECT_EQ((std::vector<int>{gold.red, gold.green, gold.blue}),
              (std::vector<int>{230, 184, 46})); // 255 (1 - t)(1 - 0.1)

    // Varnish (DeviceN, type 4 function) and Silver (RGB alternate) have no CMYK equivalent.
    for (const HostPageInk* spot : {&inks.seen[5], &inks.seen[6]}) {
        // A spot with no CMYK equivalent is flagged, has all four CMYK parts at 0, and gets a mid
        // grey RGB.
        EXPECT_NE(spot->noCmyk, 0);
        EXPECT_EQ(spot->cyan + spot->magenta + spot->yellow + spot->black, 0.0f);
        EXPECT_EQ((std::vector<int>{spot->red, spot->green, spot->blue}),
                  (std::vector<int>{128, 128, 128}));
    }
    HostPDModelReleasePage(page);
}

// A colorant painted only at the end of a long chain of forms is named, after those painted
// nearer the page.
TEST_F(PageInks, AColorantDeepInAChainOfFormsIsNamed) {
    // The first form in the chain paints "Near" before its own content, and the last form paints
    // "Deep" after its own. Near comes first in the answer, so the order follows first use along
    // the walk through the forms.
    fixtures::PreflightDocument document = fixtures::formChain(40, 0);
    // A template for the page's ColorSpace resources. The single "%s" is replaced by plain string
    // find and replace, not by printf.
    const std::string spaces = "<< /ColorSpace << /CS1 [/Separation /%s /DeviceGray "
                               "<< /FunctionType 2 /Domain [0 1] /N 1 >>] >> >>";
    auto separation = [&](const char* name) {
        std::string text = spaces;
        text.replace(text.find("%s"), 2, name);
        return text;
    };
    document.forms.back().resources = separation("Deep");
    document.forms.back().content += "/CS1 cs 1 scn 0 0 5 5 re f\n";
    document.forms.front().resources = separation("Near");
    document.forms.front().content =
        "/CS1 cs 1 scn 0 0 5 5 re f\n" + document.forms.front().content;
    EXPECT_EQ(firstPageInks(pathOf("chain.pdf"), document),
              (std::vector<std::string>{"Cyan", "Magenta", "Yellow", "Black", "Near", "Deep"}));
}

// Forms that draw themselves are read once: the walk ends, after the spot the page paints last.
TEST_F(PageInks, FormsDrawingThemselvesAreReadOnce) {
    // The page paints Gold after the forms that draw themselves. The call returns with Gold last,
    // so the walk does not loop through the cycle, and the page's own painting is still read after
    // the forms.
    fixtures::PreflightDocument document = fixtures::formCycles();
    document.pages[0].resources = "<< /ColorSpace << /CS1 [/Separation /Gold /DeviceGray "
                                  "<< /FunctionType 2 /Domain [0 1] /N 1 >>] >> >>";
    document.pages[0].content += "/CS1 cs 1 scn 0 0 5 5 re f\n";
    EXPECT_EQ(firstPageInks(pathOf("cycles.pdf"), document),
              (std::vector<std::string>{"Cyan", "Magenta", "Yellow", "Black", "Gold"}));
}

// With stopAfter at 2, the procedure answers false on the second ink, and no further ink is passed
// to it.
TEST_F(PageInks, TheEnumerationStopsWhenTheProcedureAnswersFalse) {
    host::Document& doc = openRich();
    HostPage page = HostPDModelAcquirePage(doc.handle(), 0);
    Inks inks;
    inks.stopAfter = 2;
    HostPDModelEnumPageInks(page, HostProcOf(&collect), &inks, 0);
    EXPECT_EQ(inks.seen.size(), 2u);
    HostPDModelReleasePage(page);
}

// The second page of the rich document paints no spot, so only the process inks come back.
TEST_F(PageInks, ABlankPageHasTheProcessInksAndATestMayGiveItsOwnList) {
    host::Document& doc = openRich();
    HostPage page = HostPDModelAcquirePage(doc.handle(), 1);
    Inks inks;
    HostPDModelEnumPageInks(page, HostProcOf(&collect), &inks, 0);
    EXPECT_EQ(names(inks), (std::vector<std::string>{"Cyan", "Magenta", "Yellow", "Black"}));

    // own{} zeroes every field, then sets the size and the colorant. Once a list is set on the
    // page's inks, it replaces the computed answer entirely: the process inks are not added.
    HostPageInk own{};
    own.size = HostPageInkSize;
    own.colorant = atom("Opaque White");
    host::pageOf(page).inks = std::vector<HostPageInk>{own};
    Inks given;
    HostPDModelEnumPageInks(page, HostProcOf(&collect), &given, 0);
    EXPECT_EQ(names(given), (std::vector<std::string>{"Opaque White"}));
    HostPDModelReleasePage(page);
}

// The content is read only when a Separation or DeviceN colour space is reachable from the
// page's resources; otherwise the answer is the process inks, as reading would give.
TEST_F(PageInks, TheContentIsReadOnlyWhenASpotColourSpaceIsReachable) {
    using fixtures::dict;
    using fixtures::name;
    // Each case counts the content walks through host::pageInkContentWalks(). This shows whether
    // inks were found by reading the content or answered from the resources alone.
    host::Document& doc = openRich();
    QPDF& pdf = doc.qpdf();
    // Makes a stream with the given bytes and copies every key of streamDict into the stream's own
    // dictionary.
    auto stream = [&](const std::string& bytes, QPDFObjectHandle streamDict) {
        QPDFObjectHandle made = pdf.newStream(bytes);
        for (const std::string& key : streamDict.getKeys())
            made.getDict().replaceKey(key, streamDict.getKey(key));
        return made;
    };
    // An indirect Separation space over DeviceRGB with a type 2 tint function, so a case can reach
    // it from more than one place.
    auto separation = [&](const char* colorant) {
        QPDFObjectHandle space = QPDFObjectHandle::newArray();
        space.appendItem(name("Separation"));
        space.appendItem(name(colorant));
        space.appendItem(name("DeviceRGB"));
        space.appendItem(dict({{"FunctionType", QPDFObjectHandle::newInteger(2)},
                               {"Domain", fixtures::numbers({0, 1})},
                               {"N", QPDFObjectHandle::newInteger(1)}}));
        return pdf.makeIndirectObject(space);
    };
    // A form drawing an image and a shading, all in process colour spaces, and a pattern.
    auto processResources = [&](QPDFObjectHandle formResources) {
        // A 1 by 1 DeviceGray image of one byte and a DeviceCMYK axial shading, both in process
        // spaces. The pattern reuses the same shading.
        QPDFObjectHandle image =
            stream("\xff", dict({{"Subtype", name("Image")},
                                 {"Width", QPDFObjectHandle::newInteger(1)},
                                 {"Height", QPDFObjectHandle::newInteger(1)},
                                 {"BitsPerComponent", QPDFObjectHandle::newInteger(8)},
                                 {"ColorSpace", name("DeviceGray")}}));
        QPDFObjectHandle shading = dict(
            {{"ShadingType", QPDFObjectHandle::newInteger(2)}, {"ColorSpace", name("DeviceCMYK")}});
        formResources.replaceKey("/XObject", dict({{"Im0", image}}));
        formResources.replaceKey("/Shading", dict({{"Sh0", shading}}));
        // The form draws the image and the shading, then fills with CS0. Each case chooses CS0
        // through formResources, so CS0 decides whether the form paints a spot.
        QPDFObjectHandle form = stream("/Im0 Do /Sh0 sh /CS0 cs 1 sc 0 0 5 5 re f",
                                       dict({{"Subtype", name("Form")},
                                             {"BBox", fixtures::numbers({0, 0, 10, 10})},
                                             {"Resources", formResources}}));
        return dict(
            {{"XObject", dict({{"Fm0", form}})},
             {"Pattern", dict({{"P0", dict({{"PatternType", QPDFObjectHandle::newInteger(2)},
                                            {"Shading", shading}})}})}});
    };
    // An Indexed space with one entry (hival 0, a single lookup byte) whose base is Separation
    // Gold. The spot is found only by looking into the Indexed base.
    QPDFObjectHandle indexedGold = QPDFObjectHandle::newArray();
    indexedGold.appendItem(name("Indexed"));
    indexedGold.appendItem(separation("Gold"));
    indexedGold.appendItem(QPDFObjectHandle::newInteger(0));
    indexedGold.appendItem(QPDFObjectHandle::newString("\xff"));
    // read is the number of content walks a case expects (1 or 0). inks is the answer expected for
    // that case.
    const struct {
        const char* what;
        QPDFObjectHandle formResources;
        QPDFObjectHandle unusedSpace; // in the page's ColorSpace resources, drawn by nothing
        bool read;
        std::vector<std::string> inks;
    } cases[] = {
        {"process colours only",
         dict({{"ColorSpace", dict({{"CS0", name("DeviceRGB")}})}}),
         QPDFObjectHandle::newNull(),
         false,
         {"Cyan", "Magenta", "Yellow", "Black"}},
        {"a spot through an Indexed base in the form",
         dict({{"ColorSpace", dict({{"CS0", indexedGold}})}}),
         QPDFObjectHandle::newNull(),
         true,
         {"Cyan", "Magenta", "Yellow", "Black", "Gold"}},
        {"a spot only in the glyphs of a Type 3 font, which are not read for inks",
         dict({{"ColorSpace", dict({{"CS0", name("DeviceRGB")}})},
               {"Font", dict({{"T3", dict({{"Subtype", name("Type3")},
                                           {"Resources",
                                            dict({{"ColorSpace",
                                                   dict({{"G", separation("Gold")}})}})}})}})}}),
         QPDFObjectHandle::newNull(),
         false,
         {"Cyan", "Magenta", "Yellow", "Black"}},
        {"a spot reachable but never drawn",
         dict({{"ColorSpace", dict({{"CS0", name("DeviceRGB")}})}}),
         separation("Silver"),
         true,
         {"Cyan", "Magenta", "Yellow", "Black"}},
    };
    // Every case reuses the second page and replaces its Resources and Contents, so nothing from
    // an earlier case is left on the page.
    HostPage page = HostPDModelAcquirePage(doc.handle(), 1);
    for (auto c : cases) {
        SCOPED_TRACE(c.what);
        QPDFObjectHandle resources = processResources(c.formResources);
        // In the fourth case the page's whole ColorSpace dictionary becomes the single unused
        // Silver entry. That spot is reachable, so the content is read, but nothing paints it, so
        // only the process inks come back.
        if (!c.unusedSpace.isNull())
            resources.replaceKey("/ColorSpace", dict({{"Unused", c.unusedSpace}}));
        QPDFObjectHandle pageDict = host::pageOf(page).dict();
        pageDict.replaceKey("/Resources", resources);
        // The page content draws the form inside q/Q, then fills with pattern P0, whose shading is
        // DeviceCMYK.
        pageDict.replaceKey("/Contents",
                            pdf.newStream("q /Fm0 Do Q /Pattern cs /P0 scn 0 0 9 9 re f"));
        // The walk counter is read before each enumeration. The difference must be 1 exactly when
        // a spot space is reachable; the Type 3 font's Resources are not searched, so that case
        // reads nothing.
        const long before = host::pageInkContentWalks();
        Inks inks;
        HostPDModelEnumPageInks(page, HostProcOf(&collect), &inks, 0);
        EXPECT_EQ(names(inks), c.inks);
        EXPECT_EQ(host::pageInkContentWalks() - before, c.read ? 1 : 0);
    }
    HostPDModelReleasePage(page);
}

} // namespace
