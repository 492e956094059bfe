// Object paths lead to their page elements, inside forms and containers, with their boxes on
// the page; paths that name nothing give nothing.
#include "ScreenHostFixture.h"

#include "HeldPageContents.h"
#include "ObjectLocators.h"
#include "ScreenFixtures.h"

#include <algorithm>
#include <optional>

namespace {

class ObjectLocatorsTest : public ScreenHostTest {
protected:
    void SetUp() override {
        ScreenHostTest::SetUp();
        view_ = host::docViews().open(colorantPdf()).handle();
    }
    HostElement locate(const ObjectPath& path) {
        int32_t level = 1;
        return LocatePageElement(view_, path, &level, nullptr);
    }
    HostDocView view_ = nullptr;
};

TEST_F(ObjectLocatorsTest, PathsAreEqualOnlyWithTheSameLengthAndValues) {
    EXPECT_FALSE(ObjectPathsEqual({0, 3}, {0, 3, 1}));
    EXPECT_FALSE(ObjectPathsEqual({0, 3}, {0, 4}));
    EXPECT_TRUE(ObjectPathsEqual({2, 0, 5}, {2, 0, 5}));
}

TEST_F(ObjectLocatorsTest, APathLeadsThroughContainersAndFormsToItsElement) {
    struct Case {
        ObjectPath path;
        int32_t type; // 0: no element
    };
    const Case cases[] = {
        {{0, 0}, HostElementPath},
        {{0, 4}, HostElementText},
        {{0, 5}, HostElementShading},
        {{0, 9}, HostElementImage},
        {{0, 7}, HostElementContainer},
        {{0, 7, 0}, HostElementForm},
        {{0, 7, 0, 0}, HostElementPath},
        {{0, 7, 0, 1}, HostElementContainer},
        {{0, 7, 0, 1, 0}, HostElementPath},
        {{0, 0, 1}, 0}, // a path element holds no content
        {{0, 10}, 0},   // past the last element
        {{0, 7, 3}, 0}, // past the last element of a container
        {{1, 0}, 0},    // past the last page
        {{-1, 0}, 0},
        {{0}, 0}, // too short to name an element
    };
    std::vector<HostElement> found;
    for (const Case& c : cases) {
        const HostElement element = locate(c.path);
        const int32_t type = element ? HostPDFEditReadGetElementType(element) : 0;
        EXPECT_EQ(type, c.type) << ::testing::PrintToString(c.path);
        found.push_back(element);
    }
    // The same path gives the same element again, after the content was released.
    EXPECT_EQ(locate({0, 7, 0, 0}), locate({0, 7, 0, 0}));
    // And while the page contents are held for a step, nested steps included.
    for (int depth : {1, 2}) {
        const HeldPageContents outer;
        std::optional<HeldPageContents> inner;
        if (depth == 2)
            inner.emplace();
        for (size_t i = 0; i < std::size(cases); ++i)
            EXPECT_EQ(locate(cases[i].path), found[i]) << ::testing::PrintToString(cases[i].path);
    }
    EXPECT_EQ(locate({0, 7, 0, 0}), found[6]) << "after the step the page is read again";
}

TEST_F(ObjectLocatorsTest, BoxesInsideFormsAreMappedByTheFormMatrixOntoThePage) {
    struct Case {
        ObjectPath path;
        double left, bottom, right, top; // from the fixture's coordinates
    };
    const Case cases[] = {
        {{0, 0}, 10, 10, 60, 60},
        {{0, 7, 0, 0}, 100, 100, 120, 120},    // 0 0 10 10 under [2 0 0 2 100 100]
        {{0, 7, 0, 1, 0}, 104, 104, 112, 112}, // 2 2 4 4 under the same matrix
    };
    for (const Case& c : cases) {
        int32_t level = 1;
        HostFixedMatrix identity{0x10000, 0, 0, 0x10000, 0, 0};
        HostFixedRect box{};
        ASSERT_TRUE(LocatePageElementBBox(view_, c.path, &level, nullptr, &identity, &box));
        const double l = box.left / 65536.0, r = box.right / 65536.0;
        const double lo = std::min(box.top, box.bottom) / 65536.0;
        const double hi = std::max(box.top, box.bottom) / 65536.0;
        EXPECT_NEAR(l, c.left, 0.01) << ::testing::PrintToString(c.path);
        EXPECT_NEAR(r, c.right, 0.01) << ::testing::PrintToString(c.path);
        EXPECT_NEAR(lo, c.bottom, 0.01) << ::testing::PrintToString(c.path);
        EXPECT_NEAR(hi, c.top, 0.01) << ::testing::PrintToString(c.path);
    }
    int32_t level = 1;
    HostFixedMatrix identity{0x10000, 0, 0, 0x10000, 0, 0};
    HostFixedRect box{};
    EXPECT_FALSE(LocatePageElementBBox(view_, {0, 0, 2}, &level, nullptr, &identity, &box));
}

// While page contents are held, a path is walked on from where it leaves the path found before
// it. In any order, with paths that name nothing between them and paths of another page and
// document, each finds what a walk from the page finds: the element's type, its box on the page
// through the forms' matrices, and the level the walk ends at.
TEST_F(ObjectLocatorsTest, PathsSharingTheirWayDownFindWhatAWalkFromThePageFinds) {
    const int levels = 2;
    auto square = [&](int form) {
        ObjectPath path{0, 0};
        for (int i = 0; i < form; ++i) {
            path.insert(path.end(), levels, 0);
            path.push_back(1);
        }
        path.insert(path.end(), levels, 0);
        path.push_back(0);
        return path;
    };
    const std::string chain = pathOf("chain.pdf");
    fixtures::writePreflightDocument(chain, fixtures::squareChain(6, levels));
    const HostDocView chainView = host::docViews().open(chain).handle();
    std::vector<ObjectPath> paths;
    for (int form : {5, 4, 3, 2, 1, 0, 0, 2, 5, 1, 3})
        paths.push_back(square(form));
    ObjectPath pastTheEnd = square(2);
    pastTheEnd.back() = 1;
    pastTheEnd.insert(pastTheEnd.end(), {2, 0, 0}); // form 3 holds one container only
    ObjectPath throughTheSquare = square(2);
    throughTheSquare.push_back(0);
    ObjectPath form4 = square(4);
    form4.back() = 1; // the form element itself
    ObjectPath lastHasNoForm = square(5);
    lastHasNoForm.back() = 1;
    const std::vector<ObjectPath> others = {pastTheEnd, throughTheSquare, form4,  lastHasNoForm,
                                            {0, 0},     {0, 0, 0},        {1, 0}, {0}};
    for (size_t i = 0; i < others.size(); ++i)
        paths.insert(paths.begin() + static_cast<std::ptrdiff_t>(2 + 2 * i), others[i]);
    struct Found {
        int32_t type;
        HostFixedRect box;
        int32_t level;
        bool operator==(const Found& o) const {
            return type == o.type && level == o.level && box.left == o.box.left &&
                   box.right == o.box.right && box.top == o.box.top && box.bottom == o.box.bottom;
        }
    };
    auto find = [](HostDocView view, const ObjectPath& path) {
        Found found{0, {}, 1};
        HostFixedMatrix identity{HostFixedOne, 0, 0, HostFixedOne, 0, 0};
        if (LocatePageElementBBox(view, path, &found.level, nullptr, &identity, &found.box)) {
            int32_t level = 1;
            found.type =
                HostPDFEditReadGetElementType(LocatePageElement(view, path, &level, nullptr));
        }
        return found;
    };
    std::vector<Found> fromThePage;
    for (const ObjectPath& path : paths)
        fromThePage.push_back(find(chainView, path));
    EXPECT_EQ(fromThePage[0].type, HostElementImage);
    EXPECT_EQ(fromThePage[1].type, HostElementPath);
    const HeldPageContents held;
    for (size_t i = 0; i < paths.size(); ++i) {
        EXPECT_TRUE(find(chainView, paths[i]) == fromThePage[i])
            << ::testing::PrintToString(paths[i]);
        // Now and then the colorant page's element: another document, its own way down.
        if (i % 5 == 4) {
            EXPECT_NE(locate({0, 7, 0, 1, 0}), nullptr);
        }
    }
}

} // namespace
