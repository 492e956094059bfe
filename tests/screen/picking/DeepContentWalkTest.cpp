// Pages drawing long chains of forms, each inside many levels of marked content, picked with
// both tools, screened and scanned on a thread with the stack of a Windows thread: every walk
// over the content holds at any depth, and the saved file keeps every operator of the chain.
#include "ContentOperators.h"
#include "PickingFixture.h"
#include "SmallStackThread.h"

#include "DocumentScan.h"
#include "HalftoneWriter.h"
#include "ScreenPageObjects.h"

namespace {

struct Chain {
    const char* name;
    int forms;
    int levels;
};

// The deepest square, 300..320 x 300..320 (PreflightFixtures.h): the page draws form 0 after its
// results marker (index 1), each form but the last nests its levels (index 0 each) around its
// square (0) and the next form (1); the last form's marked square is [.., 0, 0].
ObjectPath DeepestSquare(const Chain& chain) {
    ObjectPath path{0, 1};
    for (int form = 0; form + 1 < chain.forms; ++form) {
        path.insert(path.end(), static_cast<size_t>(chain.levels), 0);
        path.push_back(1);
    }
    path.insert(path.end(), {0, 0});
    return path;
}

class DeepContentWalk : public PickingTest, public ::testing::WithParamInterface<Chain> {
protected:
    void SetUp() override {
        PickingTest::SetUp();
        loadServerTables();
        chainFile_ = pathOf("chain.pdf");
        fixtures::writePreflightDocument(chainFile_,
                                         fixtures::formChain(GetParam().forms, GetParam().levels));
        view_ = &host::docViews().open(chainFile_);
    }
    std::string chainFile_;
};

TEST_P(DeepContentWalk, BothToolsPickTheDeepestSquareWithinAThreadsStack) {
    const ObjectPath deepest = DeepestSquare(GetParam());
    runWithStack(kWindowsThreadStack, [&] {
        useTool(g_ScreenPointerTool);
        clickAt(310, 310);
        EXPECT_EQ(picked(), std::vector<ObjectPath>{deepest});
        useTool(g_ScreenRectTool);
        dragOver(290, 290, 330, 330);
        EXPECT_EQ(picked(), std::vector<ObjectPath>{deepest});
    });
}

// The deepest square screened (every form on its way written again), the page scanned, and the
// document saved: the scan finds the square, and the saved forms hold every operator they held.
TEST_P(DeepContentWalk, AScreenOnTheDeepestSquareIsWrittenScannedAndSavedWholeWithinAThreadsStack) {
    const ObjectPath deepest = DeepestSquare(GetParam());
    const std::string saved = pathOf("screened.pdf");
    runWithStack(kWindowsThreadStack, [&] {
        ObjectGroupEntry entry;
        entry.strName = "Object1";
        entry.vecObjectPaths = {deepest};
        entry.vecSeparations = {{"Cyan", "Round", "15.0", "175", "1024", "--", "--", "--"},
                                {"Default", "Round", "45.0", "175", "1024", "--", "--", "--"}};
        ApplyScreensToObjects(view_->handle(), entry.vecObjectPaths, entry);
        const HostPage page = HostPDModelAcquirePage(view_->document().handle(), 0);
        HostCosPutDictValue(
            HostPDModelGetPageDict(page), HostCoreAtomFromString(kHalftonePageMarker),
            HostCosMakeBoolean(HostPDModelGetCosDocument(view_->document().handle()), HostCosDirect,
                               1));
        HostPDModelReleasePage(page);
        ScanDocumentScreens(view_->handle());
        const std::vector<ObjectGroupEntry>& entries = data().pObjectList->GetEntries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].vecObjectPaths, std::vector<ObjectPath>{deepest});
        host::docViews().save(*view_, saved);
    });
    std::map<std::string, int> before = formOperatorCounts(chainFile_);
    std::map<std::string, int> after = formOperatorCounts(saved);
    EXPECT_GT(after["gs"], 0); // the screen was written
    for (const char* op : {"BMC", "BDC", "EMC", "re", "f", "Do"})
        EXPECT_EQ(after[op], before[op]) << op;
}

INSTANTIATE_TEST_SUITE_P(Chains, DeepContentWalk,
                         ::testing::Values(Chain{"TenThousandForms", 10000, 0},
                                           Chain{"HundredFormsOfHundredLevels", 100, 100}),
                         [](const ::testing::TestParamInfo<Chain>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
