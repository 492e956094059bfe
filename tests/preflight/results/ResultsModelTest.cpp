// The results model on its own: results per identity with per-page counts and totals, the
// facts of the document, the leaves of the result tree, and the numbers of a result's objects.
#include "CPFInfoRecorder.h"
#include "PreflightObjectNumbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A tree that hands out item numbers and remembers what was inserted where.
class RecordingTree : public PreflightTreeInserter {
public:
    // One InsertItem call as the tree received it, so tests can check the text, both image indices
    // and the parent of each leaf in insertion order.
    struct Item {
        std::string text;
        int image, selectedImage;
        PreflightTreeItem parent;
    };
    PreflightTreeItem InsertItem(const char* text, int image, int selectedImage,
                                 PreflightTreeItem parent) override {
        items.push_back({text, image, selectedImage, parent});
        // The handle is the new item count plus 100, so the first insert gets 101 and the second
        // 102. No handle is ever null, and none can equal the group handle 7 used below.
        return reinterpret_cast<PreflightTreeItem>(items.size() + 100);
    }
    std::vector<Item> items;
};

// Worked case: page 3 counts 2 and page 1 counts 5, giving a total of 7. AppendTotals adds " (7)"
// to the text kept from the first call.
TEST(ResultsModel, CountsPerPageSumIntoTheTotalAndTheText) {
    CPFInfoRecorder model;
    model.AddResult(3, 4, 1, SeverityError, 2, "Errors: Line width");
    model.AddResult(1, 4, 1, SeverityWarning, 5, "Warnings: Line width");
    // A repeated page is dropped: pageCounts keeps 2 for page 3, not 9 and not 11.
    model.AddResult(3, 4, 1, SeverityError, 9, "ignored"); // a second value for page 3
    model.AppendTotals();
    const PreflightResult* r = model.FindResult(4, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->nTotal, 7);
    EXPECT_EQ(r->nSeverity, SeverityError);
    EXPECT_EQ(r->strText, "Errors: Line width (7)");
    EXPECT_EQ(r->pageCounts, (std::map<int, int>{{1, 5}, {3, 2}}));
    int total = -1;
    EXPECT_TRUE(model.GetResultTotal(4, 1, total));
    EXPECT_EQ(total, 7);
}

// Results whose counts are all 0 keep their text without a total. GetResultTotal answers false but
// still sets total to 0, while a check with no result leaves total untouched at -1.
TEST(ResultsModel, DocumentLevelResultsKeepTheirTextAndAnswerNoTotal) {
    CPFInfoRecorder model;
    model.AddResult(0, 1, 1, SeverityNotification, 0, "Notifications: PDF version");
    model.AddResult(2, 1, 1, SeverityNotification, 0, "x");
    model.AppendTotals();
    int total = -1;
    EXPECT_FALSE(model.GetResultTotal(1, 1, total));
    EXPECT_EQ(total, 0);
    EXPECT_EQ(model.FindResult(1, 1)->strText, "Notifications: PDF version");
    total = -1;
    EXPECT_FALSE(model.GetResultTotal(1, 2, total));
    EXPECT_EQ(total, -1);
}

// The categories 0, 13 and -1 are all refused outright, and asking CategoryResults for 13 gives an
// empty answer instead of failing.
TEST(ResultsModel, CategoriesOutsideTheRangeAreIgnored) {
    CPFInfoRecorder model;
    for (int category : {0, 13, -1})
        model.AddResult(0, category, 1, SeverityError, 1, "x");
    for (int category : {0, 13, -1})
        EXPECT_EQ(model.FindResult(category, 1), nullptr);
    EXPECT_TRUE(model.CategoryResults(13).empty());
}

TEST(ResultsModel, PageFactsSeparationsAndBlendingColorSpace) {
    CPFInfoRecorder model;
    // Before a page count is known, the reset makes no separations array and the maximum is 0.
    model.ResetPageSeparations();
    EXPECT_EQ(model.Facts().pPageSeparations, nullptr);
    EXPECT_EQ(model.GetMaxSeparations(), 0);

    model.SetPageCount(3);
    model.ResetPageSeparations();
    ASSERT_NE(model.Facts().pPageSeparations, nullptr);
    EXPECT_EQ(model.GetMaxSeparations(), 0);
    model.SetPageSeparations(1, 6);
    model.SetPageSeparations(2, 4);
    // Pages count from 0, so with three pages the indices 3 and -1 are ignored and the maximum
    // stays 6 from page 1.
    model.SetPageSeparations(3, 99); // no such page
    model.SetPageSeparations(-1, 99);
    EXPECT_EQ(model.GetMaxSeparations(), 6);

    model.SetBlendingColorSpace(0, 2);
    // Only the first value set for a page is kept; a page never set answers -1.
    model.SetBlendingColorSpace(0, 1); // the first value stays
    EXPECT_EQ(model.GetBlendingColorSpace(0), 2);
    EXPECT_EQ(model.GetBlendingColorSpace(1), -1);

    std::string longName(300, 'v');
    // A name of 300 characters is stored as its first 259 characters.
    model.SetPdfxVersion(longName.c_str());
    EXPECT_EQ(std::string(model.Facts().szPdfxVersion), longName.substr(0, 259));
}

TEST(ResultsModel, LeavesBySeverityAndByRule) {
    CPFInfoRecorder model;
    model.AddResult(0, 6, 5, SeverityError, 1, "E 6.5");
    model.AddResult(0, 4, 1, SeverityError, 1, "E 4.1");
    model.AddResult(0, 5, 2, SeverityWarning, 1, "W 5.2");
    model.AddResult(0, 1, 1, SeverityNotification, 0, "N 1.1");
    RecordingTree tree;
    PreflightTreeItem group = reinterpret_cast<PreflightTreeItem>(7);
    int index = 1;
    // Only Error results are inserted, ordered by category: 4.1 comes before 6.5 although it was
    // added after it. The index starts at 1 and moves up once per leaf, ending at 3.
    model.InsertResultsBySeverity(SeverityError, tree, group, 1, 2, index);
    ASSERT_EQ(tree.items.size(), 2u);
    EXPECT_EQ(tree.items[0].text, "E 4.1"); // categories in order
    EXPECT_EQ(tree.items[1].text, "E 6.5");
    EXPECT_EQ(tree.items[1].parent, group);
    EXPECT_EQ(index, 3);
    const PreflightTreeLeaf* leaf = model.FindTreeLeaf(model.GetTreeItem(2));
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->nCategory, 6);
    EXPECT_EQ(leaf->nCheck, 5);
    // Leaf index 2 is the second leaf inserted; the group is not a leaf, so its index is 0.
    EXPECT_EQ(model.GetTreeLeafIndex(model.GetTreeItem(2)), 2);
    EXPECT_EQ(model.GetTreeLeafIndex(group), 0);

    model.ClearTreeLeaves();
    // Clearing drops every leaf, so index 1 no longer maps to an item.
    EXPECT_EQ(model.GetTreeItem(1), nullptr);
    tree.items.clear();
    index = 1;
    struct Row {
        int category, check, image, selectedImage;
    };
    const Row rows[] = {{6, 5, 1, 2}, {5, 2, 3, 4}, {1, 1, 5, 6}};
    for (const Row& row : rows)
        model.InsertRuleLeaf(tree, group, row.category, row.check, index);
    // A rule with no result inserts nothing and leaves the index alone, so three leaves take it
    // from 1 to 4.
    model.InsertRuleLeaf(tree, group, 9, 1, index); // no result: no leaf
    ASSERT_EQ(tree.items.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(tree.items[i].image, rows[i].image);
        EXPECT_EQ(tree.items[i].selectedImage, rows[i].selectedImage);
    }
    EXPECT_EQ(index, 4);
}

// Objects are numbered over the pages with stored objects in page order; a page whose stored
// count is 0 holds no number and is passed over like a page without a count.
TEST(ResultsModel, ObjectNumbersFollowTheStoredCounts) {
    // Worked numbering: page 0 holds objects 1-2, page 3 (count 0) is skipped, page 5 holds 3-5
    // and page 9 holds 6. FirstOfPage(p) is the first number on or after page p, so page 1 gives 3
    // and page 10 gives 7, one past the last object.
    PreflightResult result;
    result.pageCounts = {{0, 2}, {3, 0}, {5, 3}, {9, 1}};
    PreflightObjectNumbers numbers;
    numbers.Build(&result);
    EXPECT_EQ(numbers.Result(), &result);
    const std::pair<int, int> firsts[] = {{0, 1}, {1, 3}, {3, 3}, {5, 3}, {6, 6}, {9, 6}, {10, 7}};
    for (const auto& [page, first] : firsts) {
        EXPECT_EQ(numbers.FirstOfPage(page), first) << page;
    }
    struct Place {
        int number;
        bool found;
        int page, position;
    };
    const Place places[] = {{0, false, 0, 0}, {1, true, 0, 0}, {2, true, 0, 1},  {3, true, 5, 0},
                            {5, true, 5, 2},  {6, true, 9, 0}, {7, false, 0, 0}, {-4, false, 0, 0}};
    // Locate reverses the numbering: number 5 is page 5, position 2. Numbers outside 1-6 are not
    // found.
    for (const Place& p : places) {
        int page = -1, position = -1;
        ASSERT_EQ(numbers.Locate(p.number, page, position), p.found) << p.number;
        if (p.found) {
            EXPECT_EQ(page, p.page) << p.number;
            EXPECT_EQ(position, p.position) << p.number;
        }
    }
    struct Step {
        int from, step, page;
    };
    // CountedPage starts at from itself and moves by step to the nearest page with a nonzero
    // count. From 3 forward it skips the empty page 3 and gives 5; from 4 backward it gives 0.
    // Running past either end gives -1.
    const Step steps[] = {{0, 1, 0},  {1, 1, 5},  {3, 1, 5},    {10, 1, -1},
                          {8, -1, 5}, {4, -1, 0}, {-1, -1, -1}, {9, -1, 9}};
    for (const Step& s : steps) {
        EXPECT_EQ(numbers.CountedPage(s.from, s.step), s.page) << s.from << " " << s.step;
    }
    // Without a result nothing is numbered.
    numbers.Build(nullptr);
    int page = 0, position = 0;
    EXPECT_FALSE(numbers.Locate(1, page, position));
    EXPECT_EQ(numbers.FirstOfPage(4), 1);
    EXPECT_EQ(numbers.CountedPage(0, 1), -1);
}

} // namespace
