// The inline property lists of marked content, read through their Cos handles: they live with
// the page's tree, so that a caller walking page after page keeps nothing of the pages it left.
#include "ContentTestSupport.h"
#include "HeldBytes.h"

#include "core/Errors.h"
#include "document/Pages.h"
#include "pdfedit/ContentStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kMarked = "/Span << /MCID 3 /A [1 2] >> BDC 0 0 10 10 re f EMC\n";

class ContainerProperties : public ContentTest {
protected:
    bool treeHeld(host::Document& doc, HostPage page) {
        return host::contentStore(doc).state(host::pageOf(page))->content != nullptr;
    }
};

TEST_F(ContainerProperties, GoWithTheirReleasedTreeAndAreReadAgainUnderNewHandles) {
    host::Document& doc = openContent({{"marked", {kMarked}}});
    HostPage page = HostPDModelAcquirePage(doc.handle(), 0);
    HostContent content = HostPagePDEContentAcquire(page, 1);
    const HostCosObj properties = HostPDFEditReadGetContainerProperties(at(content, 0), nullptr);
    const HostCosObj list = HostCosGetDictValue(properties, atom("A"));
    ASSERT_EQ(HostCosGetArrayLength(list), 2);
    HostPagePDEContentRelease(page, 1);

    EXPECT_FALSE(treeHeld(doc, page));
    for (HostCosObj stale : {properties, list})
        EXPECT_EQ(HostCosGetTypeCode(stale), HostCosNull);
    EXPECT_EQ(raisedCode([&] { HostCosGetDictValue(properties, atom("MCID")); }),
              host::ObjectNoLongerExists);
    EXPECT_EQ(raisedCode([&] { HostCosGetArrayLength(list); }), host::ObjectNoLongerExists);

    content = HostPagePDEContentAcquire(page, 1);
    const HostCosObj again = HostPDFEditReadGetContainerProperties(at(content, 0), nullptr);
    EXPECT_NE(again.word0, properties.word0);
    EXPECT_NE(again.word0, list.word0);
    EXPECT_EQ(HostCosReadInteger(HostCosGetDictValue(again, atom("MCID"))), 3);
    HostPagePDEContentRelease(page, 1);
    HostPDModelReleasePage(page);
}

// What the caller changed, or stored elsewhere, outlives the release.
TEST_F(ContainerProperties, AChangeKeepsTheTreeAndAValueStoredElsewhereKeepsItsHandle) {
    host::Document& doc = openContent({{"changed", {kMarked}}, {"stored", {kMarked}}});
    HostPage changed = HostPDModelAcquirePage(doc.handle(), 0);
    HostContent content = HostPagePDEContentAcquire(changed, 1);
    HostCosObj properties = HostPDFEditReadGetContainerProperties(at(content, 0), nullptr);
    HostCosPutDictValue(properties, atom("MCID"), HostCosMakeInteger(doc.cosHandle(), 0, 7));
    HostPagePDEContentRelease(changed, 1);
    EXPECT_TRUE(treeHeld(doc, changed));
    EXPECT_EQ(HostCosReadInteger(HostCosGetDictValue(properties, atom("MCID"))), 7);

    HostPage stored = HostPDModelAcquirePage(doc.handle(), 1);
    content = HostPagePDEContentAcquire(stored, 1);
    properties = HostPDFEditReadGetContainerProperties(at(content, 0), nullptr);
    const HostCosObj list = HostCosGetDictValue(properties, atom("A"));
    const HostCosObj pageDict = HostPDModelGetPageDict(stored);
    HostCosPutDictValue(pageDict, atom("Kept"), list);
    HostPagePDEContentRelease(stored, 1);
    EXPECT_FALSE(treeHeld(doc, stored));
    EXPECT_EQ(HostCosGetArrayLength(list), 2);
    EXPECT_EQ(HostCosGetDictValue(pageDict, atom("Kept")).word0, list.word0);
    HostPDModelReleasePage(stored);
    HostPDModelReleasePage(changed);
}

// A walk that reads one property list on each page and lets the page go keeps nothing of the
// pages it left: it holds no more than a walk over the same pages that reads their elements only
// (which has qpdf load each page's objects).
TEST_F(ContainerProperties, AWalkOverPagesKeepsNothingOfThePagesItLeft) {
    constexpr int kPages = 200;
    host::Document& doc =
        openContent(std::vector<fixtures::ContentPage>(kPages, {"marked", {kMarked}}));
    auto walk = [&](bool readProperties) {
        for (int i = 0; i < kPages; ++i) {
            HostPage page = HostPDModelAcquirePage(doc.handle(), i);
            HostContent content = HostPagePDEContentAcquire(page, 1);
            if (readProperties) {
                const HostCosObj properties =
                    HostPDFEditReadGetContainerProperties(at(content, 0), nullptr);
                HostCosGetArrayItem(HostCosGetDictValue(properties, atom("A")), 1);
            } else {
                HostPDFEditReadGetElementCount(content);
            }
            HostPagePDEContentRelease(page, 1);
            HostPDModelReleasePage(page);
        }
    };
    walk(false);
    const long before = heldBytes();
    walk(true);
    EXPECT_LE((heldBytes() - before) / kPages, 256) << "bytes kept for each page walked";
}

} // namespace
