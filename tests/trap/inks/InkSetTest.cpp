// Ink sets: the ink list, ink-set files, the host's page inks, spot densities from CMYK
// equivalents and the spot policy, and how a document's set is put together when it opens.
#include "TrapHostFixture.h"

#include "DocTrapData.h"
#include "InkSet.h"
#include "TrapPreferences.h"
#include "TrapRefresh.h"

#include "document/Document.h"
#include "document/Pages.h"
#include "pdmodel/PageInks.h"

#include <string>
#include <vector>

namespace {

// The default ink-set file the documents read when they open; OpenedInkSet writes its text before
// load and checks afterwards that opening left it unchanged.
constexpr const char* kDefaultInk = "C:\\Windows\\StelvarTrap\\default.ink";

HostAtom Atom(const char* name) {
    return HostCoreAtomFromString(name);
}

// Builds a loose ink for the tests. The CMYK equivalents are set only when exactly four values are
// given; otherwise they keep InkEntry's defaults. The rgb is the name's length ("Gold" gives 4),
// so GetColor can be compared against a known value.
std::unique_ptr<InkEntry> Ink(const char* name, float density, std::vector<float> cmyk = {}) {
    auto ink = std::make_unique<InkEntry>();
    ink->atom = Atom(name);
    ink->fDensity = density;
    ink->rgb = static_cast<uint32_t>(std::string(name).size()); // any colour of its own
    if (cmyk.size() == 4) {
        ink->fCyan = cmyk[0];
        ink->fMagenta = cmyk[1];
        ink->fYellow = cmyk[2];
        ink->fBlack = cmyk[3];
    }
    return ink;
}

// Reads the set's inks in index order and turns each atom back into its name, so whole sets can be
// compared as string lists.
std::vector<std::string> Names(const InkSet& set) {
    std::vector<std::string> names;
    for (uint16_t i = 0; i < set.GetCount(); ++i)
        names.push_back(HostCoreAtomToString(set.GetInk(i)->atom));
    return names;
}

class InkSets : public TrapHostTest {};

// GetInk at index GetCount is one past the end and must answer null. An unknown atom gives a null
// ink and colour 0.
TEST_F(InkSets, LookupsOfWhatTheSetLacksAnswerNothingAndAssignCopiesEverything) {
    InkSet set;
    set.AddInk(Ink("Cyan", 0.61f));
    set.AddInk(Ink("Gold", 0.3f));
    EXPECT_EQ(set.GetInk(set.GetCount()), nullptr);
    EXPECT_EQ(set.FindInk(Atom("Silver")), nullptr);
    EXPECT_EQ(set.GetColor(Atom("Silver")), 0u);
    EXPECT_EQ(set.GetColor(Atom("Gold")), set.FindInk(Atom("Gold"))->rgb);

    InkSet copy;
    copy.AddInk(Ink("Black", 1.7f));
    set.SetName("Custom");
    set.GetInk(1)->nInkType = 2;
    // Assign replaces what the target held: Black, which only the copy had, is gone afterwards,
    // while the source's name and its ink types come across.
    copy.Assign(set);
    EXPECT_EQ(Names(copy), Names(set));
    EXPECT_STREQ(copy.GetName(), "Custom");
    EXPECT_EQ(copy.GetInk(1)->nInkType, 2);
    EXPECT_EQ(copy.GetColor(Atom("Gold")), set.GetColor(Atom("Gold")));
    EXPECT_EQ(copy.FindInk(Atom("Black")), nullptr);
    // The copy's inks are its own.
    copy.GetInk(0)->fDensity = 9.0f;
    // Changing the copy's density leaves the source at 0.61, so Assign gives the copy inks of its
    // own rather than sharing the source's entries.
    EXPECT_EQ(set.GetInk(0)->fDensity, 0.61f);
}

// A full tint gives 1.02 times the solid density; for a solid of 0.61 that is about 0.6222. A tint
// of 2 reads as a tint of 1, and a tint of -1 reads as 0.
TEST_F(InkSets, TintDensityRunsFromNothingToTheSolidInkAndKeepsOutOfRangeTintsInRange) {
    for (float solid : {0.16f, 0.61f, 1.7f}) {
        EXPECT_EQ(TintDensity(0.0f, solid), 0.0f) << solid;
        EXPECT_FLOAT_EQ(TintDensity(1.0f, solid), static_cast<float>(1.02 * solid)) << solid;
        EXPECT_LT(TintDensity(0.3f, solid), TintDensity(0.6f, solid)) << solid;
        EXPECT_EQ(TintDensity(2.0f, solid), TintDensity(1.0f, solid)) << solid;
        EXPECT_EQ(TintDensity(-1.0f, solid), 0.0f) << solid;
    }
}

TEST_F(InkSets, SpotDensitiesAddTheTermsOfTheProcessInksTheSetHas) {
    struct Case {
        std::vector<float> cmyk;
        bool withBlack;
        float expected;
    };
    // Cyan's term at full tint: 1.02 × 0.61 = 0.6222.
    const float cyanTerm = static_cast<float>(1.02 * 0.61);
    const Case cases[] = {
        {{1, 0, 0, 0}, true, cyanTerm},
        {{0, 0, 0, 0}, true, 0.0f},
        {{1, 0, 0, 1}, true, cyanTerm + TintDensity(1.0f, 1.7f)},
        {{1, 0, 0, 1}, false, cyanTerm}, // no Black in the set: its term is 0
        {{0, 0.5f, 0, 0}, true, TintDensity(0.5f, 0.7f)},
    };
    // Each case builds a fresh set whose spot ink starts at 5.0, a value the computed sum must
    // replace. The Cyan check shows process inks keep their own density. In the last case only
    // Magenta has a tint, so the result is TintDensity(0.5, 0.7) alone.
    for (const Case& c : cases) {
        InkSet set;
        set.AddInk(Ink("Cyan", 0.61f));
        set.AddInk(Ink("Magenta", 0.7f));
        if (c.withBlack)
            set.AddInk(Ink("Black", 1.7f));
        set.AddInk(Ink("Spot", 5.0f, c.cmyk));
        set.ComputeSpotDensities();
        EXPECT_FLOAT_EQ(set.FindInk(Atom("Spot"))->fDensity, c.expected);
        EXPECT_EQ(set.FindInk(Atom("Cyan"))->fDensity, 0.61f);
    }
}

// Only the exact names "Cyan" and "Black" keep policy 0. Lower-case "black" is treated as a spot
// ink, like Gold.
TEST_F(InkSets, SpotPolicyReachesOnlySpotInks) {
    InkSet set;
    for (const char* name : {"Cyan", "Gold", "black", "Black"})
        set.AddInk(Ink(name, 1.0f));
    set.ApplySpotPolicy(1);
    std::vector<int> policies;
    for (uint16_t i = 0; i < set.GetCount(); ++i)
        policies.push_back(set.GetInk(i)->nSpotPolicy);
    EXPECT_EQ(policies, (std::vector<int>{0, 1, 1, 0}));
}

// "[cyan]" still reaches Cyan, so section names match regardless of case. The empty "[Gold]"
// section resets Gold to 1.0, and "[Unused]" adds no ink. A missing file still returns 1 and
// changes nothing. "Custom" is never read, although a file of that name exists.
TEST_F(InkSets, InkFilesGiveDensityAndTypeToTheInksTheyHaveSectionsFor) {
    root_->writeFile(
        "C:\\Windows\\StelvarTrap\\press.ink",
        "[cyan]\r\nfDensity=0.5\r\nnInkType=2\r\n[Gold]\r\n[Unused]\r\nfDensity=3\r\n");
    root_->writeFile("C:\\Windows\\StelvarTrap\\Custom", "[Cyan]\r\nfDensity=0.25\r\n");
    struct Case {
        const char* file;
        float cyan, gold, silver;
        int cyanType;
    };
    const Case cases[] = {
        {"press.ink", 0.5f, 1.0f, 0.7f, 2}, // a section without keys gives the defaults
        {"missing.ink", 0.9f, 0.4f, 0.7f, 1},
        {"Custom", 0.9f, 0.4f, 0.7f, 1}, // the document's own values: no file is read
    };
    for (const Case& c : cases) {
        InkSet set;
        set.AddInk(Ink("Cyan", 0.9f));
        set.GetInk(0)->nInkType = 1;
        set.AddInk(Ink("Gold", 0.4f));
        set.AddInk(Ink("Silver", 0.7f));
        EXPECT_EQ(set.LoadInkFile(c.file), 1);
        EXPECT_EQ(set.FindInk(Atom("Cyan"))->fDensity, c.cyan) << c.file;
        EXPECT_EQ(set.FindInk(Atom("Cyan"))->nInkType, c.cyanType) << c.file;
        EXPECT_EQ(set.FindInk(Atom("Gold"))->fDensity, c.gold) << c.file;
        EXPECT_EQ(set.FindInk(Atom("Silver"))->fDensity, c.silver) << c.file;
        EXPECT_STREQ(set.GetName(), "default.ink");
    }
}

// Blank page index 1 reports Gold with a CMYK equivalent and Teal with none. Gold, already in the
// set, stays first and stays unique. The host's process inks, Varnish and Silver follow, and Teal
// comes last.
TEST_F(InkSets, EveryPageIsAskedAndAColorantReportedAgainUpdatesItsOneInk) {
    host::DocView& view = host::docViews().open(richPdf());
    host::Page& blank = view.document().pages().at(1);
    const float goldCmyk[] = {0.1f, 0.2f, 0.3f, 0.4f};
    blank.inks = std::vector<HostPageInk>{host::spotInk(Atom("Gold"), goldCmyk),
                                          host::spotInk(Atom("Teal"), nullptr)};
    InkSet set;
    set.AddInk(Ink("Gold", 0.8f));
    set.FindInk(Atom("Gold"))->nInkType = 3;
    set.EnumerateDocumentInks(view.handle());

    EXPECT_EQ(Names(set), (std::vector<std::string>{"Gold", "Cyan", "Magenta", "Yellow", "Black",
                                                    "Varnish", "Silver", "Teal"}));
    const InkEntry& gold = *set.FindInk(Atom("Gold"));
    const HostPageInk& last = (*blank.inks)[0];
    // A reported colour packs red into the low byte, green into the next and blue into the third,
    // so Cyan's (0, 255, 255) gives 0xFFFF00.
    EXPECT_EQ(gold.rgb, static_cast<uint32_t>(last.red | last.green << 8 | last.blue << 16));
    EXPECT_EQ(set.GetColor(Atom("Gold")), gold.rgb);
    EXPECT_EQ(gold.fBlack, 0.4f);
    // A colorant reported again takes the page's colour and CMYK values but keeps the set's own
    // density and ink type.
    EXPECT_EQ(gold.fDensity, 0.8f);
    EXPECT_EQ(gold.nInkType, 3);
    const InkEntry& cyan = *set.FindInk(Atom("Cyan"));
    EXPECT_EQ(cyan.fCyan, 1.0f);
    EXPECT_EQ(cyan.rgb, 0xFFFF00u); // (0, 255, 255)
    EXPECT_EQ(set.FindInk(Atom("Teal"))->fCyan + set.FindInk(Atom("Teal"))->fBlack, 0.0f);
}

class OpenedInkSet : public TrapHostTest {
protected:
    // Runs before the document loads, so the default ink file and spot policy 1 are in place when
    // the set is built.
    void beforeLoad() override {
        root_->writeFile(kDefaultInk, kFile);
        root_->writeFile("C:\\Windows\\StelvarTrap\\GlobalParams.ini",
                         "[TrapPreferences]\r\nnSpotPolicy=1\r\n");
    }
    static constexpr const char* kFile =
        "[Cyan]\r\nfDensity=0.610\r\nnInkType=0\r\n"
        "[Magenta]\r\nfDensity=0.700\r\n[Yellow]\r\nfDensity=0.160\r\n"
        "[Black]\r\nfDensity=1.700\r\n[Silver]\r\nfDensity=0.9\r\n";
};

TEST_F(OpenedInkSet, TheNamedFileOverridesComputedSpotDensitiesAndTheFileStaysAsItWas) {
    host::DocView& view = host::docViews().open(richPdf());
    const InkSet& inks = *FindDocTrapData(view.handle())->pInkSet;
    EXPECT_EQ(root_->readFile(kDefaultInk), kFile);
    EXPECT_EQ(inks.FindInk(Atom("Silver"))->fDensity, 0.9f);
    EXPECT_EQ(inks.FindInk(Atom("Varnish"))->fDensity, 0.0f); // no CMYK equivalent known
    const InkEntry& gold = *inks.FindInk(Atom("Gold"));
    // Gold's density sums the terms of its magenta (0.2), yellow (0.8) and black (0.1) tints; it
    // has no cyan term.
    EXPECT_FLOAT_EQ(gold.fDensity,
                    TintDensity(0.2f, 0.7f) + TintDensity(0.8f, 0.16f) + TintDensity(0.1f, 1.7f));
    EXPECT_EQ(gold.nSpotPolicy, 1);
    EXPECT_EQ(inks.FindInk(Atom("Cyan"))->nSpotPolicy, 0);
    EXPECT_EQ(inks.FindInk(Atom("Cyan"))->fDensity, 0.61f);
    // The custom set is filled only for a document whose values are its own.
    EXPECT_EQ(FindDocTrapData(view.handle())->pCustomInkSet->GetCount(), 0);

    // A new spot policy reaches the spot inks of every open document when the views refresh.
    g_TrapPrefs.nSpotPolicy = 2;
    // RefreshAllDocViews takes the flags by pointer; RefreshApplySpotPolicy makes it reapply
    // g_TrapPrefs.nSpotPolicy.
    const uint32_t flags = RefreshApplySpotPolicy;
    RefreshAllDocViews(&flags);
    // The reference taken before the refresh now reads 2, so the refresh changes the existing
    // entries in place.
    EXPECT_EQ(gold.nSpotPolicy, 2);
    EXPECT_EQ(inks.FindInk(Atom("Cyan"))->nSpotPolicy, 0);
}

} // namespace
