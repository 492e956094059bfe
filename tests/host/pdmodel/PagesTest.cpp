// Pages: acquisition, numbering, boxes, resources, flags and permissions.
#include "DocumentTestSupport.h"

#include "core/FixedPoint.h"
#include "document/Pages.h"
#include "pdmodel/PageBoxes.h"

namespace {

class Pages : public DocumentTest {};

// Acquiring the same page index twice gives one handle, counting each acquisition. A different
// index gives a different handle.
TEST_F(Pages, APageAcquiredTwiceIsOneHandleCountedPerAcquisition) {
    host::Document& doc = openRich();
    const HostDocument handle = doc.handle();
    EXPECT_EQ(HostPDModelGetPageCount(handle), 2);
    HostPage first = HostPDModelAcquirePage(handle, 1);
    HostPage second = HostPDModelAcquirePage(handle, 1);
    EXPECT_EQ(first, second);
    EXPECT_NE(HostPDModelAcquirePage(handle, 0), first);
    EXPECT_EQ(HostPDModelGetPageNumber(first), 1);
    EXPECT_EQ(HostPDModelGetPageDocument(first), handle);

    // After two releases the page is still reachable through pageOf and counts 2 acquisitions and
    // 2 releases. A third release, with no acquisition left to match it, raises BadParameter.
    HostPDModelReleasePage(first);
    HostPDModelReleasePage(second);
    host::Page& page = host::pageOf(first);
    EXPECT_EQ(page.acquisitions(), 2);
    EXPECT_EQ(page.releases(), 2);
    EXPECT_EQ(raisedCode([&] { HostPDModelReleasePage(first); }), host::BadParameter);
    // The document has 2 pages, so only indices 0 and 1 are valid; -1 and 2 raise IndexOutOfRange.
    for (int index : {-1, 2})
        EXPECT_EQ(raisedCode([&] { HostPDModelAcquirePage(handle, index); }),
                  host::IndexOutOfRange);
    // The handle of a layer context of the same document, or of the document itself, is no page.
    for (void* other : {static_cast<void*>(HostPDModelGetDocLayerContext(handle)),
                        static_cast<void*>(handle), static_cast<void*>(nullptr)})
        EXPECT_EQ(raisedCode([&] { HostPDModelGetPageDict(static_cast<HostPage>(other)); }),
                  host::BadParameter);
}

// Builds a fixed point rectangle in left, top, right, bottom order, converting each value with
// floatToFixed.
HostFixedRect rect(double left, double top, double right, double bottom) {
    return {host::floatToFixed(left), host::floatToFixed(top), host::floatToFixed(right),
            host::floatToFixed(bottom)};
}

TEST_F(Pages, BoxesAreNormalisedAndMediaAndCropBoxesAreInherited) {
    host::Document& doc = openRich();
    HostPage page = HostPDModelAcquirePage(doc.handle(), 0);
    // untouched fills every field with -1. An absent box, and Rotate, which is no box, must answer
    // 0 and leave the output exactly as it was.
    const HostFixedRect untouched = rect(-1, -1, -1, -1);
    // Each expected rectangle has top above bottom and right beyond left. CropBox sits 10 inside
    // MediaBox, BleedBox 20 inside and TrimBox 30 inside.
    const struct {
        const char* box;
        bool present;
        HostFixedRect expected;
    } cases[] = {
        {"MediaBox", true, rect(0, 800, 600, 0)},
        {"CropBox", true, rect(10, 790, 590, 10)},
        {"TrimBox", true, rect(30, 770, 570, 30)},
        {"BleedBox", true, rect(20, 780, 580, 20)},
        {"ArtBox", false, untouched},
        {"Rotate", false, untouched},
    };
    for (const auto& c : cases) {
        HostFixedRect out = untouched;
        EXPECT_EQ(HostPDModelGetPageBox(page, atom(c.box), &out), c.present ? 1 : 0) << c.box;
        EXPECT_EQ(out.left, c.expected.left) << c.box;
        EXPECT_EQ(out.top, c.expected.top) << c.box;
        EXPECT_EQ(out.right, c.expected.right) << c.box;
        EXPECT_EQ(out.bottom, c.expected.bottom) << c.box;
    }
    HostPDModelReleasePage(page);
}

// Page 1 takes its boxes from its Parent node. With MediaBox and CropBox both removed there,
// MediaBox falls back to 612 by 792 and answers 1. CropBox answers 0 rather than copying the media
// box.
TEST_F(Pages, APageWithoutAnyMediaBoxIsLetterSized) {
    host::Document& doc = openRich();
    HostPage page = HostPDModelAcquirePage(doc.handle(), 1);
    const HostCosObj node = HostCosGetDictValue(HostPDModelGetPageDict(page), atom("Parent"));
    HostCosRemoveDictKey(node, atom("MediaBox"));
    HostCosRemoveDictKey(node, atom("CropBox"));
    HostFixedRect out{};
    EXPECT_EQ(HostPDModelGetPageBox(page, atom("MediaBox"), &out), 1);
    EXPECT_EQ(out.right, host::floatToFixed(612));
    EXPECT_EQ(out.top, host::floatToFixed(792));
    EXPECT_EQ(HostPDModelGetPageBox(page, atom("CropBox"), &out), 0);
    HostPDModelReleasePage(page);
}

// The Parent is an integer in one case and a dictionary whose Parent is 7 in the other. Either
// way, climbing stops without an error, MediaBox gets the 612 wide default and CropBox is absent.
TEST_F(Pages, AParentThatIsNoDictionaryEndsTheInheritance) {
    QPDF pdf;
    pdf.emptyPDF();
    for (QPDFObjectHandle parent :
         {QPDFObjectHandle::newInteger(5), QPDFObjectHandle::parse("<< /Parent 7 >>")}) {
        QPDFObjectHandle page =
            pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Page >>"));
        page.replaceKey("/Parent", parent);
        HostFixedRect out{};
        EXPECT_TRUE(host::pageBox(page, "MediaBox", out));
        EXPECT_EQ(out.right, host::floatToFixed(612));
        EXPECT_FALSE(host::pageBox(page, "CropBox", out));
    }
}

// The first page's resources are a dictionary holding an XObject dictionary. Once the second
// page's Resources key is removed, the answer is the null object, not an error.
TEST_F(Pages, ResourcesComeFromThePageOrAreNull) {
    host::Document& doc = openRich();
    HostPage first = HostPDModelAcquirePage(doc.handle(), 0);
    const HostCosObj resources = HostPDModelGetPageResources(first);
    EXPECT_EQ(HostCosGetTypeCode(HostCosGetDictValue(resources, atom("XObject"))), HostCosDict);
    HostPage second = HostPDModelAcquirePage(doc.handle(), 1);
    EXPECT_EQ(HostCosGetTypeCode(HostPDModelGetPageResources(second)), HostCosDict);
    HostCosRemoveDictKey(HostPDModelGetPageDict(second), atom("Resources"));
    EXPECT_EQ(HostPDModelGetPageResources(second), HostCosMakeNull());
    HostPDModelReleasePage(first);
    HostPDModelReleasePage(second);
}

// A fresh document has no flags and all 32 permission bits set. Putting a key into the root
// dictionary sets Modified. A caller can clear or set the flag, and saving a copy clears it.
TEST_F(Pages, TheModifiedFlagIsSetByChangesAndByCallersAndClearedBySaving) {
    host::Document& doc = openRich();
    const HostDocument handle = doc.handle();
    EXPECT_EQ(HostPDModelGetDocFlags(handle), 0u);
    EXPECT_EQ(HostPDModelGetDocPermissions(handle), 0xFFFFFFFFu);
    HostCosPutDictValue(HostCosGetRootDict(doc.cosHandle()), atom("X"),
                        HostCosMakeInteger(doc.cosHandle(), 0, 1));
    EXPECT_EQ(HostPDModelGetDocFlags(handle), HostDocModified);
    HostPDModelClearDocFlags(handle, HostDocModified);
    EXPECT_EQ(HostPDModelGetDocFlags(handle), 0u);
    HostPDModelSetDocFlags(handle, HostDocModified);
    saveCopy(doc, "saved.pdf");
    EXPECT_EQ(HostPDModelGetDocFlags(handle), 0u);

    // Permissions are answered back exactly as set. PageCheck answers 0 until the page's
    // checkResult is set, then answers that value.
    doc.setPermissions(0x4);
    EXPECT_EQ(HostPDModelGetDocPermissions(handle), 0x4u);
    HostPage page = HostPDModelAcquirePage(handle, 0);
    EXPECT_EQ(HostPDModelPageCheck(page, 1), 0);
    host::pageOf(page).checkResult = 3;
    EXPECT_EQ(HostPDModelPageCheck(page, 1), 3);
    HostPDModelReleasePage(page);
}

// Forty text pages are saved and then checked by qpdf with no problems. A separate reader finds
// all 40 pages, and the last one still holds "(Page 40)", so the page order survived.
TEST_F(Pages, AManyPageFileKeepsEveryPageThroughOpenAndSave) {
    host::Document& doc = openTextPages(40);
    const std::string path = saveCopy(doc, "copy.pdf");
    EXPECT_EQ(qpdfCheckProblems(path), "");
    auto reader = readIndependently(path);
    ASSERT_EQ(reader->getAllPages().size(), 40u);
    QPDFObjectHandle last = reader->getAllPages()[39];
    auto contents = last.getKey("/Contents").getStreamData();
    const std::string text(reinterpret_cast<const char*>(contents->getBuffer()),
                           contents->getSize());
    EXPECT_NE(text.find("(Page 40)"), std::string::npos);
}

} // namespace
