// Object paths share their positions with their copies and with the paths grown from them: each
// path must still read as the positions it was given, whatever its copies and the paths sharing
// its buffer do afterwards, and compare, hash and find its common prefix with another path as
// those positions do.
#include "ObjectPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Positions = std::vector<int32_t>;

Positions PositionsOf(const ObjectPath& path) {
    Positions positions;
    for (size_t i = 0; i < path.size(); ++i)
        positions.push_back(path[i]);
    EXPECT_EQ(Positions(path.begin(), path.end()), positions) << "the iterators read otherwise";
    return positions;
}

// The operations a walk and the dialogs make on paths, each on a path of a pool and on a vector
// that models it: grow, shrink, copy another, change the last position, append several.
TEST(ObjectPathTest, PathsSharingPositionsReadCompareAndHashAsTheirOwnPositions) {
    std::mt19937 random(20261213);
    auto below = [&](size_t n) { return static_cast<size_t>(random() % n); };
    std::vector<ObjectPath> paths(8);
    std::vector<Positions> models(8);
    for (int step = 0; step < 20000; ++step) {
        const size_t i = below(paths.size());
        ObjectPath& path = paths[i];
        Positions& model = models[i];
        const int32_t position = static_cast<int32_t>(below(3)); // few values: ways often meet
        // Paths grow more often than they shrink, up to 64 positions: long ways down, shared
        // by copies and left at every depth.
        const size_t operation = below(6);
        switch (model.size() >= 64 && (operation < 2 || operation == 5) ? 2 : operation) {
        case 0:
        case 1:
            path.push_back(position);
            model.push_back(position);
            break;
        case 2:
            if (!model.empty()) {
                path.pop_back();
                model.pop_back();
            }
            break;
        case 3: {
            const size_t from = below(paths.size());
            path = paths[from];
            model = models[from];
            break;
        }
        case 4:
            if (!model.empty()) {
                path.back() = position;
                model.back() = position;
            }
            break;
        default:
            path.insert(path.end(), {position, 1});
            model.insert(model.end(), {position, 1});
            break;
        }
        for (size_t j = 0; j < paths.size(); ++j)
            ASSERT_EQ(PositionsOf(paths[j]), models[j]) << "step " << step << ", path " << j;
        const size_t other = below(paths.size());
        ASSERT_EQ(path == paths[other], model == models[other]) << "step " << step;
        const Positions& otherModel = models[other];
        const size_t common = static_cast<size_t>(
            std::mismatch(model.begin(), model.end(), otherModel.begin(), otherModel.end()).first -
            model.begin());
        ASSERT_EQ(path.CommonLength(paths[other]), common) << "step " << step;
        if (model == models[other]) {
            ASSERT_EQ(path.Hash(), paths[other].Hash()) << "step " << step;
        }
    }
}

// Paths built position by position and all at once compare and hash alike, however they were
// made; a position inserted before the end lands there.
TEST(ObjectPathTest, PathsMadeInDifferentWaysAreEqualByTheirPositions) {
    ObjectPath grown;
    for (int32_t position : {0, 7, 0, 1})
        grown.push_back(position);
    const ObjectPath listed{0, 7, 0, 1};
    ObjectPath changed{0, 7, 0, 5};
    changed.back() = 1;
    ObjectPath inserted{0, 1};
    inserted.insert(inserted.begin() + 1, {7, 0});
    for (const ObjectPath* path : std::vector<const ObjectPath*>{&listed, &changed, &inserted}) {
        EXPECT_EQ(*path, grown);
        EXPECT_EQ(path->Hash(), grown.Hash());
    }
    EXPECT_NE(ObjectPath({0, 7, 0}), grown);
    EXPECT_NE(ObjectPath({0, 7, 1, 1}), grown);
    EXPECT_EQ(ObjectPath(), ObjectPath());
    EXPECT_EQ(grown.at(1), 7);
    EXPECT_THROW(grown.at(4), std::out_of_range);
    EXPECT_EQ(::testing::PrintToString(grown), "{ 0, 7, 0, 1 }");
}

} // namespace
