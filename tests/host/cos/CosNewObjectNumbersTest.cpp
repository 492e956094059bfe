// Objects made while a document is open: a drawing form that is only drawn never takes a number
// in the document, and objects the document reaches take numbers no object of the file has, over
// rounds of open, change and save.
#include "CosTestSupport.h"

#include "Fixtures.h"
#include "LastObjectNumber.h"
#include "core/Errors.h"
#include "document/Documents.h"

#include <set>
#include <string>

namespace {

class CosNewObjectNumbers : public CosTest {
protected:
    // A form as a zone's label is drawn: an indirect stream whose box, resources, graphics state
    // and font are indirect objects of their own.
    HostCosObj makeLabelForm() {
        const std::string content = "BT /F1 9 Tf (Zone 1) Tj ET";
        HostStream source =
            HostAcroSupportOpenMemoryStream(content.data(), static_cast<uint32_t>(content.size()));
        const HostCosObj form =
            HostCosMakeStream(cos_, 1, source, 0, 1, HostCosMakeNull(), HostCosMakeNull(),
                              static_cast<int32_t>(content.size()));
        HostAcroSupportStreamClose(source);
        const HostCosObj dict = HostCosGetStreamDict(form);
        HostCosPutDictValue(dict, atom("Subtype"), HostCosMakeName(cos_, 0, "Form"));
        const HostCosObj box = HostCosMakeArray(cos_, 1, 4);
        for (int32_t i = 0; i < 4; ++i)
            HostCosPutArrayItem(box, i, HostCosMakeInteger(cos_, 0, i * 10));
        HostCosPutDictValue(dict, atom("BBox"), box);
        const HostCosObj state = HostCosMakeDict(cos_, 1, 1);
        HostCosPutDictValue(state, atom("ca"), HostCosMakeReal(cos_, 0, 0.5f));
        const HostCosObj states = HostCosMakeDict(cos_, 0, 1);
        HostCosPutDictValue(states, atom("GS1"), state);
        const HostCosObj font = HostCosMakeDict(cos_, 1, 1);
        HostCosPutDictValue(font, atom("BaseFont"), HostCosMakeName(cos_, 0, "LabelCourier"));
        const HostCosObj fonts = HostCosMakeDict(cos_, 0, 1);
        HostCosPutDictValue(fonts, atom("F1"), font);
        const HostCosObj resources = HostCosMakeDict(cos_, 1, 2);
        HostCosPutDictValue(resources, atom("ExtGState"), states);
        HostCosPutDictValue(resources, atom("Font"), fonts);
        HostCosPutDictValue(dict, atom("Resources"), resources);
        return form;
    }
};

TEST_F(CosNewObjectNumbers, ADrawingFormKeptOrFreedTakesNoNumberInTheDocumentNorReachesItsFile) {
    const size_t objects = doc_->qpdf().getAllObjects().size();
    const HostCosObj kept = makeLabelForm();
    const HostCosObj freed = makeLabelForm();
    HostCosFreeObject(freed);
    EXPECT_EQ(doc_->qpdf().getAllObjects().size(), objects);

    const std::string path = saveCopy(*doc_, "saved.pdf");
    EXPECT_EQ(doc_->qpdf().getAllObjects().size(), objects);
    std::unique_ptr<QPDF> saved = readIndependently(path);
    for (QPDFObjectHandle object : saved->getAllObjects())
        EXPECT_EQ(object.unparseResolved().find("LabelCourier"), std::string::npos);
    // The kept form still reads as it was made.
    EXPECT_EQ(HostCosGetTypeCode(kept), HostCosStream);
    const HostCosObj font = HostCosGetDictValue(
        HostCosGetDictValue(HostCosGetDictValue(HostCosGetStreamDict(kept), atom("Resources")),
                            atom("Font")),
        atom("F1"));
    EXPECT_EQ(HostCosReadNameAtom(HostCosGetDictValue(font, atom("BaseFont"))),
              atom("LabelCourier"));
}

// Each round opens the file the round before saved, reaches new objects from the catalog by
// several paths (put at once, through a direct container put later, a form put afterwards into
// a direct array the catalog holds already), and saves: every object keeps its value and the
// new ones take numbers of their own.
TEST_F(CosNewObjectNumbers, ObjectsTheDocumentReachesTakeNumbersNoObjectOfTheFileHas) {
    std::string file = saveCopy(*doc_, "round0.pdf");
    for (int round = 1; round <= 3; ++round) {
        host::documents().close(*doc_);
        doc_ = &host::documents().open(file);
        cos_ = doc_->cosHandle();
        root_ = HostCosGetRootDict(cos_);
        std::set<QPDFObjGen> fileNumbers;
        for (const auto& [og, entry] : doc_->qpdf().getXRefTable())
            fileNumbers.insert(og);

        const std::string mark = "round " + std::to_string(round);
        const HostCosObj ticket = HostCosMakeDict(cos_, 1, 2);
        HostCosPutDictValue(
            ticket, atom("Mark"),
            HostCosMakeString(cos_, 0, mark.data(), static_cast<int32_t>(mark.size())));
        const HostCosObj holder = HostCosMakeDict(cos_, 0, 1);
        const HostCosObj later = HostCosMakeArray(cos_, 1, 1);
        HostCosPutDictValue(holder, atom("Later"), later);
        HostCosPutDictValue(ticket, atom("Holder"), holder);
        const HostCosObj slots = HostCosMakeArray(cos_, 0, 2);
        HostCosPutDictValue(ticket, atom("Slots"), slots);
        const std::string key = "New" + std::to_string(round);
        HostCosPutDictValue(root_, atom(key.c_str()), ticket);
        const HostCosObj form = makeLabelForm();
        HostCosPutArrayItem(slots, 0, form);
        HostCosPutArrayItem(slots, 1, form);

        for (QPDFObjectHandle made :
             {doc_->cos().object(ticket.word0), doc_->cos().object(later.word0)}) {
            ASSERT_TRUE(made.isIndirect());
            EXPECT_EQ(fileNumbers.count(made.getObjGen()), 0u) << made.getObjGen().unparse();
        }
        file = saveCopy(*doc_, "round" + std::to_string(round) + ".pdf");
        EXPECT_EQ(qpdfCheckProblems(file), "");

        std::unique_ptr<QPDF> saved = readIndependently(file);
        for (int earlier = 1; earlier <= round; ++earlier) {
            QPDFObjectHandle got = saved->getRoot().getKey("/New" + std::to_string(earlier));
            ASSERT_TRUE(got.isIndirect()) << earlier;
            EXPECT_EQ(got.getKey("/Mark").getStringValue(), "round " + std::to_string(earlier));
            EXPECT_TRUE(got.getKey("/Holder").getKey("/Later").isIndirect());
            QPDFObjectHandle first = got.getKey("/Slots").getArrayItem(0);
            ASSERT_TRUE(first.isStream()) << earlier;
            EXPECT_EQ(first.getObjGen(), got.getKey("/Slots").getArrayItem(1).getObjGen());
            EXPECT_EQ(first.getDict()
                          .getKey("/Resources")
                          .getKey("/Font")
                          .getKey("/F1")
                          .getKey("/BaseFont")
                          .getName(),
                      "/LabelCourier");
            auto data = first.getStreamData();
            EXPECT_EQ(
                std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize()),
                "BT /F1 9 Tf (Zone 1) Tj ET");
        }
        EXPECT_EQ(saved->getAllPages().size(), 2u);
    }
}

// A stream made without the document's objects and then given one, and a deep copy of a page's
// content stream put into the catalog: each keeps its data and its entries, also those put
// through the handles given before, and the saved file holds them.
TEST_F(CosNewObjectNumbers, StreamsGivenTheDocumentsObjectsOrReachedByItKeepDataAndEntries) {
    const HostCosObj form = makeLabelForm();
    const HostCosObj dict = HostCosGetStreamDict(form);
    const HostPage firstPage = HostPDModelAcquirePage(doc_->handle(), 0);
    const HostCosObj page = HostPDModelGetPageDict(firstPage);
    HostPDModelReleasePage(firstPage);
    HostCosPutDictValue(dict, atom("Page"), page);
    HostCosPutDictValue(dict, atom("After"), HostCosMakeInteger(cos_, 0, 7));
    const HostCosObj formDict = HostCosGetStreamDict(form);
    EXPECT_EQ(HostCosGetDictValue(formDict, atom("Page")), page);
    EXPECT_EQ(HostCosReadInteger(HostCosGetDictValue(formDict, atom("After"))), 7);
    EXPECT_EQ(HostCosGetTypeCode(HostCosGetDictValue(formDict, atom("BBox"))), HostCosArray);

    const HostCosObj contents = HostCosGetDictValue(page, atom("Contents"));
    const HostCosObj copy = HostCosCopyObject(contents, cos_, 1);
    HostCosPutDictValue(root_, atom("CopiedContents"), copy);
    HostCosPutDictValue(root_, atom("Form"), form);

    QPDFObjectHandle saved = savedRoot();
    QPDFObjectHandle original = doc_->cos().object(contents.word0);
    EXPECT_EQ(saved.getKey("/CopiedContents").getStreamData()->getSize(),
              original.getStreamData()->getSize());
    QPDFObjectHandle savedPage = reader_->getAllPages().at(0);
    EXPECT_NE(saved.getKey("/CopiedContents").getObjGen(),
              savedPage.getKey("/Contents").getObjGen());
    QPDFObjectHandle savedForm = saved.getKey("/Form");
    ASSERT_TRUE(savedForm.isStream());
    EXPECT_EQ(savedForm.getDict().getKey("/After").getIntValue(), 7);
    EXPECT_EQ(savedForm.getDict().getKey("/Page").getObjGen(), savedPage.getObjGen());
    auto data = savedForm.getStreamData();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize()),
              "BT /F1 9 Tf (Zone 1) Tj ET");
}

// A new object freed while a new container still holds it reads as null there, and the saved
// file, written once the document reaches the container, holds no trace of it.
TEST_F(CosNewObjectNumbers, ANewObjectFreedInsideANewContainerIsSavedAsItReadsAsNull) {
    const HostCosObj holderDict = HostCosMakeDict(cos_, 1, 1);
    const HostCosObj holderArray = HostCosMakeArray(cos_, 1, 2);
    const HostCosObj freedInDict = HostCosMakeDict(cos_, 1, 1);
    const HostCosObj freedInArray = HostCosMakeArray(cos_, 1, 1);
    HostCosPutDictValue(freedInDict, atom("Mark"), HostCosMakeName(cos_, 0, "FreedMark"));
    HostCosPutArrayItem(freedInArray, 0, HostCosMakeName(cos_, 0, "FreedMark"));
    HostCosPutDictValue(holderDict, atom("Freed"), freedInDict);
    HostCosPutArrayItem(holderArray, 0, freedInArray);
    HostCosPutArrayItem(holderArray, 1, HostCosMakeInteger(cos_, 0, 5));
    HostCosFreeObject(freedInDict);
    HostCosFreeObject(freedInArray);
    HostCosPutDictValue(root_, atom("HolderDict"), holderDict);
    HostCosPutDictValue(root_, atom("HolderArray"), holderArray);

    EXPECT_EQ(HostCosGetTypeCode(HostCosGetDictValue(holderDict, atom("Freed"))), HostCosNull);
    EXPECT_EQ(HostCosGetTypeCode(HostCosGetArrayItem(holderArray, 0)), HostCosNull);

    QPDFObjectHandle saved = savedRoot();
    EXPECT_FALSE(saved.getKey("/HolderDict").hasKey("/Freed"));
    QPDFObjectHandle savedArray = saved.getKey("/HolderArray");
    ASSERT_EQ(savedArray.getArrayNItems(), 2);
    EXPECT_TRUE(savedArray.getArrayItem(0).isNull());
    EXPECT_EQ(savedArray.getArrayItem(1).getIntValue(), 5);
    for (QPDFObjectHandle object : reader_->getAllObjects())
        EXPECT_EQ(object.unparseResolved().find("FreedMark"), std::string::npos);
    // The document still reads the freed objects as null after the save.
    EXPECT_EQ(HostCosGetTypeCode(HostCosGetDictValue(holderDict, atom("Freed"))), HostCosNull);
    EXPECT_EQ(HostCosGetTypeCode(HostCosGetArrayItem(holderArray, 0)), HostCosNull);
}

// In a file that already uses the last object number, qpdf numbers no new object: storing one
// where the document reaches it raises a file error, every time, and the document never holds
// it unnumbered.
TEST_F(CosNewObjectNumbers, AnObjectPastTheLastNumberIsRefusedAtEveryStore) {
    const std::string path = pathOf("last.pdf");
    fixtures::writeTextPages(path, 1);
    fixtures::appendLastObjectNumber(path);
    const HostCosDocument cos = host::documents().open(path).cosHandle();
    const HostCosObj root = HostCosGetRootDict(cos);
    const HostCosObj dict = HostCosMakeDict(cos, HostCosIndirect, 1);
    HostCosPutDictValue(dict, atom("Mark"), HostCosMakeInteger(cos, 0, 7));
    for (int attempt = 1; attempt <= 2; ++attempt) {
        int32_t raised = 0;
        try {
            HostCosPutDictValue(root, atom("Stored"), dict);
        } catch (const host::HostRaise& raise) {
            raised = raise.code;
        }
        EXPECT_EQ(raised, host::FileError) << attempt;
        EXPECT_FALSE(HostCosTestDictKeyAtom(root, atom("Stored"))) << attempt;
    }
    EXPECT_EQ(HostCosReadInteger(HostCosGetDictValue(dict, atom("Mark"))), 7);
}

} // namespace
