// Object paths lead to their page elements, inside forms and containers, with their boxes on
// the page; paths that name nothing give nothing.
#include "ScreenHostFixture.h"

#include "HeldPageContents.h"
#include "ObjectLocators.h"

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

} // namespace
