// The inks of a page: process inks, then spot colorants in order of first use.
#include "DocumentTestSupport.h"

#include "pdmodel/Pages.h"

#include <string>
#include <vector>

namespace {

class PageInks : public DocumentTest {};

struct Inks {
    std::vector<HostPageInk> seen;
    size_t stopAfter = 100;
};

HostBool collect(const HostPageInk* ink, void* data) {
    auto* inks = static_cast<Inks*>(data);
    inks->seen.push_back(*ink);
    return inks->seen.size() < inks->stopAfter;
}

std::vector<std::string> names(const Inks& inks) {
    std::vector<std::string> out;
    for (const auto& ink : inks.seen)
        out.push_back(HostCoreAtomToString(ink.colorant));
    return out;
}

TEST_F(PageInks, ProcessInksComeFirstThenSpotsInOrderOfUseThroughFormsAndImages) {
    host::Document& doc = openRich();
    HostPage page = HostPDModelAcquirePage(doc.handle(), 0);
    Inks inks;
    HostPDModelEnumPageInks(page, HostProcOf(&collect), &inks, 0);
    EXPECT_EQ(names(inks), (std::vector<std::string>{"Cyan", "Magenta", "Yellow", "Black", "Gold",
                                                     "Varnish", "Silver"}));
    ASSERT_EQ(inks.seen.size(), 7u);
    for (const auto& ink : inks.seen) {
        EXPECT_EQ(ink.size, HostPageInkSize);
        EXPECT_EQ(ink.density, 1.0f);
    }
    const HostPageInk& cyan = inks.seen[0];
    EXPECT_EQ(cyan.cyan, 1.0f);
    EXPECT_EQ((std::vector<int>{cyan.red, cyan.green, cyan.blue}), (std::vector<int>{0, 255, 255}));

    // Gold: DeviceCMYK alternate through a type 2 function with C1 = (0, 0.2, 0.8, 0.1).
    const HostPageInk& gold = inks.seen[4];
    EXPECT_EQ(gold.noCmyk, 0);
    EXPECT_FLOAT_EQ(gold.magenta, 0.2f);
    EXPECT_FLOAT_EQ(gold.yellow, 0.8f);
    EXPECT_FLOAT_EQ(gold.black, 0.1f);
    EXPECT_EQ((std::vector<int>{gold.red, gold.green, gold.blue}),
              (std::vector<int>{230, 184, 46})); // 255 (1 - t)(1 - 0.1)

    // Varnish (DeviceN, type 4 function) and Silver (RGB alternate) have no CMYK equivalent.
    for (const HostPageInk* spot : {&inks.seen[5], &inks.seen[6]}) {
        EXPECT_NE(spot->noCmyk, 0);
        EXPECT_EQ(spot->cyan + spot->magenta + spot->yellow + spot->black, 0.0f);
        EXPECT_EQ((std::vector<int>{spot->red, spot->green, spot->blue}),
                  (std::vector<int>{128, 128, 128}));
    }
    HostPDModelReleasePage(page);
}

TEST_F(PageInks, TheEnumerationStopsWhenTheProcedureAnswersFalse) {
    host::Document& doc = openRich();
    HostPage page = HostPDModelAcquirePage(doc.handle(), 0);
    Inks inks;
    inks.stopAfter = 2;
    HostPDModelEnumPageInks(page, HostProcOf(&collect), &inks, 0);
    EXPECT_EQ(inks.seen.size(), 2u);
    HostPDModelReleasePage(page);
}

TEST_F(PageInks, ABlankPageHasTheProcessInksAndATestMayGiveItsOwnList) {
    host::Document& doc = openRich();
    HostPage page = HostPDModelAcquirePage(doc.handle(), 1);
    Inks inks;
    HostPDModelEnumPageInks(page, HostProcOf(&collect), &inks, 0);
    EXPECT_EQ(names(inks), (std::vector<std::string>{"Cyan", "Magenta", "Yellow", "Black"}));

    HostPageInk own{};
    own.size = HostPageInkSize;
    own.colorant = atom("Opaque White");
    host::pageOf(page).inks = std::vector<HostPageInk>{own};
    Inks given;
    HostPDModelEnumPageInks(page, HostProcOf(&collect), &given, 0);
    EXPECT_EQ(names(given), (std::vector<std::string>{"Opaque White"}));
    HostPDModelReleasePage(page);
}

} // namespace
