// The selection indexed by path answers as a search through its records in selection order
// would: the order kept, the first record of a path found and taken out, every record known.
#include "PickSelection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

namespace {

// The answers of the plain search the index replaces.
SelectedObject* FirstByScan(const std::vector<SelectedObject*>& order, const ObjectPath& path) {
    auto found = std::find_if(order.begin(), order.end(),
                              [&](const SelectedObject* pick) { return pick->path == path; });
    return found == order.end() ? nullptr : *found;
}

std::vector<SelectedObject*> Listed(const PickSelection& selection) {
    return {selection.begin(), selection.end()};
}

TEST(PickSelectionTest, EqualPathsAreFoundAndTakenOutFirstInSelectionOrder) {
    SelectedObject a{0, {0, 1}, {}}, b{1, {0, 7, 0}, {}}, c{2, {0, 1}, {}}, d{3, {0, 7}, {}};
    PickSelection selection;
    for (SelectedObject* pick : {&a, &b, &c, &d})
        selection.push_back(pick);
    EXPECT_EQ(selection.findFirst({0, 1}), &a);
    EXPECT_EQ(selection.findFirst({0, 7, 0}), &b);
    EXPECT_EQ(selection.findFirst({0, 7, 1}), nullptr);
    EXPECT_EQ(selection.findFirst({0}), nullptr);

    EXPECT_EQ(selection.takeFirst({0, 1}), &a);
    EXPECT_EQ(Listed(selection), (std::vector<SelectedObject*>{&b, &c, &d}));
    EXPECT_EQ(selection.findFirst({0, 1}), &c); // the second pick of the path answers now
    EXPECT_FALSE(selection.holds(&a));
    EXPECT_TRUE(selection.holds(&c));
    EXPECT_EQ(selection.takeFirst({9, 9}), nullptr);
    EXPECT_EQ(selection.size(), 3u);
    EXPECT_EQ(selection.at(2), &d);

    selection.clear();
    EXPECT_TRUE(selection.empty());
    EXPECT_EQ(selection.findFirst({0, 7}), nullptr);
    EXPECT_FALSE(selection.holds(&d));
}

// A long run of adds (a record added twice among them) and removals, checked after each step
// against the plain list.
TEST(PickSelectionTest, EveryAnswerMatchesASearchThroughTheListAfterEachStep) {
    std::mt19937 random(24);
    std::vector<std::unique_ptr<SelectedObject>> records;
    std::vector<SelectedObject*> model;
    PickSelection selection;
    auto pathOf = [&](int n) {
        return n % 3 == 0 ? ObjectPath{n % 4, n % 5, 0} : ObjectPath{n % 4, n % 5};
    };
    for (int step = 0; step < 600; ++step) {
        const int n = static_cast<int>(random() % 40);
        if (random() % 3 != 0) {
            SelectedObject* pick = nullptr;
            if (!model.empty() && random() % 10 == 0) {
                pick = model[random() % model.size()];
            } else {
                records.push_back(
                    std::make_unique<SelectedObject>(SelectedObject{step, pathOf(n), {}}));
                pick = records.back().get();
            }
            model.push_back(pick);
            selection.push_back(pick);
        } else {
            SelectedObject* first = FirstByScan(model, pathOf(n));
            if (first != nullptr)
                model.erase(std::find(model.begin(), model.end(), first));
            ASSERT_EQ(selection.takeFirst(pathOf(n)), first) << step;
        }
        ASSERT_EQ(Listed(selection), model) << step;
        for (int probe = 0; probe < 40; ++probe)
            ASSERT_EQ(selection.findFirst(pathOf(probe)), FirstByScan(model, pathOf(probe)))
                << step;
        for (const auto& record : records)
            ASSERT_EQ(selection.holds(record.get()),
                      std::find(model.begin(), model.end(), record.get()) != model.end())
                << step;
    }
}

} // namespace
