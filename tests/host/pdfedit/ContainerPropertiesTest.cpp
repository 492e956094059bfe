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

// One page of `count` marked sequences, the i-th with "MCID" i and "A" [i 2].
std::vector<fixtures::ContentPage> manyLists(int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += "/Span << /MCID " + std::to_string(i) + " /A [" + std::to_string(i) +
                 " 2] >> BDC 0 0 10 10 re f EMC\n";
    return {{"many", {bytes}}};
}

struct ListRead {
    HostCosObj dict, list, item;
};

// A reader holding a page and reading one list after another keeps the latest parses only: an
// older one is read again from its text when one of its handles is used, and each handle names
// the same value as before.
TEST_F(ContainerProperties, ListsReadAcrossAHeldPageKeepFewParsesAndTheirHandlesReadTheSame) {
    constexpr int kLists = 2000;
    host::Document& doc = openContent(manyLists(kLists));
    HostPage page = HostPDModelAcquirePage(doc.handle(), 0);
    HostContent content = HostPagePDEContentAcquire(page, 1);
    ASSERT_EQ(HostPDFEditReadGetElementCount(content), kLists);
    std::vector<ListRead> reads(kLists);
    const long before = heldBytes();
    for (int i = 0; i < kLists; ++i) {
        ListRead& read = reads[i];
        read.dict = HostPDFEditReadGetContainerProperties(at(content, i), nullptr);
        read.list = HostCosGetDictValue(read.dict, atom("A"));
        read.item = HostCosGetArrayItem(read.list, 0);
    }
    EXPECT_LE((heldBytes() - before) / kLists, 400) << "bytes kept for each list read";

    for (int i : {0, 1, kLists / 2, kLists - 1, 0}) {
        const ListRead& read = reads[i];
        EXPECT_EQ(HostCosReadInteger(read.item), i);
        EXPECT_EQ(HostCosGetArrayLength(read.list), 2);
        EXPECT_EQ(HostCosGetDictValue(read.dict, atom("A")).word0, read.list.word0);
        EXPECT_EQ(HostCosGetArrayItem(read.list, 0).word0, read.item.word0);
        EXPECT_EQ(HostCosReadInteger(HostCosGetDictValue(read.dict, atom("MCID"))), i);
        EXPECT_EQ(HostPDFEditReadGetContainerProperties(at(content, i), nullptr).word0,
                  read.dict.word0);
    }
    HostPagePDEContentRelease(page, 1);
    // Once the tree goes, so do the handles, whether their parse was kept or read again.
    for (int i : {0, kLists - 1})
        EXPECT_EQ(raisedCode([&] { HostCosGetArrayLength(reads[i].list); }),
                  host::ObjectNoLongerExists);
    HostPDModelReleasePage(page);
}

// An old list that a caller changed, before or after the list was last read, or whose value a
// caller stored in another object, stays as it is: the change is written, and the stored value
// is still the list's own.
TEST_F(ContainerProperties, AnOldListChangedOrHeldElsewhereKeepsItsObjects) {
    constexpr int kLists = 300;
    host::Document& doc = openContent(manyLists(kLists));
    HostPage page = HostPDModelAcquirePage(doc.handle(), 0);
    HostContent content = HostPagePDEContentAcquire(page, 1);
    auto readAll = [&](int from) {
        std::vector<ListRead> reads(kLists);
        for (int i = from; i < kLists; ++i) {
            reads[i].dict = HostPDFEditReadGetContainerProperties(at(content, i), nullptr);
            reads[i].list = HostCosGetDictValue(reads[i].dict, atom("A"));
        }
        return reads;
    };
    const std::vector<ListRead> first = readAll(0);
    HostCosPutDictValue(first[0].dict, atom("MCID"), HostCosMakeInteger(doc.cosHandle(), 0, 70));
    HostCosPutArrayItem(first[kLists / 2].list, 1, HostCosMakeInteger(doc.cosHandle(), 0, 71));
    const HostCosObj pageDict = HostPDModelGetPageDict(page);
    HostCosPutDictValue(pageDict, atom("Kept"), first[1].list);
    readAll(2);
    readAll(2);

    EXPECT_EQ(HostCosReadInteger(HostCosGetDictValue(first[0].dict, atom("MCID"))), 70);
    EXPECT_EQ(HostCosReadInteger(HostCosGetArrayItem(first[kLists / 2].list, 1)), 71);
    EXPECT_EQ(HostCosGetDictValue(first[1].dict, atom("A")).word0, first[1].list.word0);
    HostCosPutArrayItem(first[1].list, 0, HostCosMakeInteger(doc.cosHandle(), 0, 72));
    EXPECT_EQ(
        HostCosReadInteger(HostCosGetArrayItem(HostCosGetDictValue(pageDict, atom("Kept")), 0)),
        72);

    HostPagePDEContentCommit(page, 1);
    const std::string bytes = pageBytes(page);
    EXPECT_NE(bytes.find("/MCID 70"), std::string::npos);
    EXPECT_NE(bytes.find("/A [ " + std::to_string(kLists / 2) + " 71 ]"), std::string::npos);
    EXPECT_NE(bytes.find("/A [ 72 2 ]"), std::string::npos);
    EXPECT_NE(bytes.find("<< /A [ 2 2 ] /MCID 2 >>"), std::string::npos);
    HostPagePDEContentRelease(page, 1);
    HostPDModelReleasePage(page);
}

} // namespace
