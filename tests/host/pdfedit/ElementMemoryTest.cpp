// What a read page holds for each of its elements. A page may hold tens of thousands of marked
// objects (a preflight result marks each object it found), all held while the page is open, so
// each costs what its kind needs and no more.
#include "ContentTestSupport.h"
#include "HeldBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kObjects = 2000;

struct ElementCost {
    const char* name;
    // One object's content: its place (x y) is written between the two.
    const char* before;
    const char* after;
    long budget; // the bytes a read page may hold for each
};

std::string page(const ElementCost& cost, int objects) {
    std::string content;
    for (int i = 0; i < objects; ++i)
        content += cost.before + std::to_string(i % 500) + " " + std::to_string(i % 700) + " " +
                   cost.after;
    return content;
}

class ElementMemory : public ContentTest, public testing::WithParamInterface<ElementCost> {
protected:
    // The bytes held once the page's whole list is read.
    long heldForPage(host::Document& doc, int index) {
        const long before = heldBytes();
        const HostContent content = acquire(doc, index);
        if (HostPDFEditReadGetElementCount(content) < kObjects)
            ADD_FAILURE() << "page " << index << " was not read whole";
        return heldBytes() - before;
    }
};

// Measured as the difference between a page of twice the objects and one of the objects, so
// that what any read page holds drops out, once a first page has filled what grows only at first.
TEST_P(ElementMemory, AReadPageHoldsNoMoreThanItsBudgetForEachObject) {
    const ElementCost& cost = GetParam();
    host::Document& doc = openContent({{"first", {page(cost, kObjects)}},
                                       {"once", {page(cost, kObjects)}},
                                       {"twice", {page(cost, 2 * kObjects)}}});
    heldForPage(doc, 0);
    const long once = heldForPage(doc, 1);
    const long twice = heldForPage(doc, 2);

    EXPECT_LE((twice - once) / kObjects, cost.budget) << "bytes held for each object";
}

INSTANTIATE_TEST_SUITE_P(
    Objects, ElementMemory,
    testing::Values(ElementCost{"Path", "", "20 20 re f\n", 272},
                    ElementCost{"MarkedPath", "/HVPF << /4 [1] >> BDC ", "20 20 re f EMC\n", 704}),
    [](const testing::TestParamInfo<ElementCost>& info) { return info.param.name; });

class PageLetGo : public ContentTest {};

// A page let go keeps, of the handles given for its elements, about a byte each: a reader that
// walks page after page, reading the graphic state of each element (whose colour spaces the
// document shares), keeps next to nothing of the pages it left.
TEST_F(PageLetGo, KeepsAboutAByteForEachHandleItGave) {
    constexpr int kPages = 12;
    const ElementCost red{"RedPath", "1 0 0 rg ", "20 20 re f\n", 0};
    const std::vector<fixtures::ContentPage> pages(kPages + 1, {"red", {page(red, kObjects)}});
    host::Document& doc = openContent(pages);
    auto walk = [&](int index) {
        HostPage page = HostPDModelAcquirePage(doc.handle(), index);
        HostContent content = HostPagePDEContentAcquire(page, 1);
        for (int i = 0; i < HostPDFEditReadGetElementCount(content); ++i) {
            HostGraphicState state{};
            HostPDFEditReadGetGraphicState(HostPDFEditReadGetElement(content, i), &state,
                                           HostGraphicStateSize);
        }
        HostPagePDEContentRelease(page, 1);
        HostPDModelReleasePage(page);
    };
    walk(0);
    const long before = heldBytes();
    for (int index = 1; index <= kPages; ++index)
        walk(index);
    EXPECT_LE((heldBytes() - before) / (kPages * kObjects), 2) << "bytes kept for each handle";
}

} // namespace
