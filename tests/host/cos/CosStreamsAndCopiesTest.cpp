// Streams made from memory streams and read back, copies (deep and shallow, cycles), and
// freeing objects.
#include "CosTestSupport.h"

#include <functional>
#include <string>

namespace {

// Adds a reader that drains a stream and helpers that build and free a form resembling one a
// plug-in draws.
class CosStreamsAndCopies : public CosTest {
protected:
    // A 3-byte buffer forces several reads for any longer content, so resuming mid-stream is
    // exercised. Reading stops when no items come back. The stream is closed here, so callers must
    // not use it afterwards.
    std::string readAll(HostStream stream) {
        std::string bytes;
        char buffer[3];
        while (uint32_t n = HostAcroSupportStreamRead(buffer, 1, sizeof buffer, stream))
            bytes.append(buffer, n);
        HostAcroSupportStreamClose(stream);
        return bytes;
    }

    // A drawing form as a plug-in makes one for each draw: a stream of the scratch document
    // whose dictionary holds new indirect objects (its box, and resources whose inner
    // dictionary names a graphics state) and direct values of every kind.
    struct Form {
        // corner is the direct real at index 3 of bbox. states is the direct ExtGState dictionary
        // inside resources. state is the indirect graphics state it names.
        HostCosObj stream, dict, bbox, corner, resources, states, state;
    };
    // The source is closed and attributes freed right after the stream is made. The stream must
    // therefore already hold its own bytes and dictionary. The four box reals are 0, 10.5, 21 and
    // 31.5, so corner reads 31.5.
    Form makeForm(const std::string& content) {
        HostStream source =
            HostAcroSupportOpenMemoryStream(content.data(), static_cast<uint32_t>(content.size()));
        const HostCosObj attributes = HostCosMakeDict(cos_, 0, 1);
        HostCosPutDictValue(attributes, atom("Subtype"), HostCosMakeName(cos_, 0, "Form"));
        Form form{};
        form.stream = HostCosMakeStream(cos_, 1, source, 0, 1, attributes, HostCosMakeNull(),
                                        static_cast<int32_t>(content.size()));
        HostAcroSupportStreamClose(source);
        HostCosFreeObject(attributes);
        form.dict = HostCosGetStreamDict(form.stream);
        form.bbox = HostCosMakeArray(cos_, 1, 4);
        for (int i = 0; i < 4; ++i)
            HostCosPutArrayItem(form.bbox, i, HostCosMakeReal(cos_, 0, 10.5f * i));
        form.corner = HostCosGetArrayItem(form.bbox, 3);
        HostCosPutDictValue(form.dict, atom("BBox"), form.bbox);
        form.state = HostCosMakeDict(cos_, 1, 1);
        HostCosPutDictValue(form.state, atom("ca"), HostCosMakeReal(cos_, 0, 0.5f));
        form.states = HostCosMakeDict(cos_, 0, 1);
        HostCosPutDictValue(form.states, atom("GS1"), form.state);
        form.resources = HostCosMakeDict(cos_, 1, 1);
        HostCosPutDictValue(form.resources, atom("ExtGState"), form.states);
        HostCosPutDictValue(form.dict, atom("Resources"), form.resources);
        return form;
    }
    // Only the indirect objects are freed. dict, corner and states are direct and must go with
    // their holders, as the all-day test checks through their stale handles.
    void freeForm(const Form& form) {
        for (HostCosObj object : {form.stream, form.bbox, form.state, form.resources})
            HostCosFreeObject(object);
    }
};

// Reading 2-byte items with a count of 10 from 7 bytes yields 3 whole items (6 bytes). The zeroed
// 8-byte buffer keeps "abcdef" terminated.
TEST_F(CosStreamsAndCopies, AMemoryStreamReadsItsBytesInWholeItems) {
    const char data[] = "abcdefg";
    HostStream stream = HostAcroSupportOpenMemoryStream(data, 7);
    char buffer[8] = {};
    EXPECT_EQ(HostAcroSupportStreamRead(buffer, 2, 10, stream), 3u);
    EXPECT_STREQ(buffer, "abcdef");
    // The last byte is not consumed here, so a following read with size 1 still gets it.
    EXPECT_EQ(HostAcroSupportStreamRead(buffer, 2, 1, stream), 0u); // one byte is no item
    EXPECT_EQ(HostAcroSupportStreamRead(buffer, 1, 5, stream), 1u);
    EXPECT_EQ(HostAcroSupportStreamRead(buffer, 1, 5, stream), 0u);
    HostAcroSupportStreamClose(stream);
    // After close, the handle raises ObjectNoLongerExists instead of reading.
    EXPECT_EQ(raisedCode([&] { HostAcroSupportStreamRead(buffer, 1, 1, stream); }),
              host::ObjectNoLongerExists);
}

// An offset of 4 skips "skip" and a length of 12 takes exactly "<data bytes>", leaving "tail"
// unread.
TEST_F(CosStreamsAndCopies, AStreamIsMadeFromPartOfASourceWithItsAttributes) {
    const std::string source = "skip<data bytes>tail";
    HostStream in =
        HostAcroSupportOpenMemoryStream(source.data(), static_cast<uint32_t>(source.size()));
    const HostCosObj attributes = HostCosMakeDict(cos_, 0, 0);
    HostCosPutDictValue(attributes, atom("Subtype"), HostCosMakeName(cos_, 0, "Form"));
    HostCosPutDictValue(attributes, atom("Filter"), HostCosMakeName(cos_, 0, "FlateDecode"));
    const HostCosObj stream =
        HostCosMakeStream(cos_, 1, in, 4, 1, attributes, HostCosMakeNull(), 12);
    HostAcroSupportStreamClose(in);

    EXPECT_EQ(HostCosGetTypeCode(stream), HostCosStream);
    EXPECT_EQ(HostCosGetStreamLength(stream), 12);
    const HostCosObj dict = HostCosGetStreamDict(stream);
    // The stream dictionary handle is stable across calls. HostCosGetDictValue also accepts the
    // stream itself and looks in its dictionary.
    EXPECT_EQ(HostCosGetStreamDict(stream), dict);
    EXPECT_EQ(HostCosReadNameAtom(HostCosGetDictValue(stream, atom("Subtype"))), atom("Form"));
    EXPECT_FALSE(HostCosTestDictKey(dict, "Filter")); // decoded bytes are stored unfiltered
    EXPECT_EQ(readAll(HostCosOpenStreamData(stream, HostCosStreamDecoded)), "<data bytes>");
    // With no filter kept, stored and decoded data are the same bytes.
    EXPECT_EQ(readAll(HostCosOpenStreamData(stream, HostCosStreamStored)), "<data bytes>");

    HostCosPutDictValue(root_, atom("S"), stream);
    QPDFObjectHandle saved = savedRoot().getKey("/S");
    ASSERT_TRUE(saved.isStream());
    EXPECT_EQ(saved.getDict().getKey("/Subtype").getName(), "/Form");
    auto data = saved.getStreamData();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize()),
              "<data bytes>");
}

// An offset of 1 plus a length of 5 needs 6 bytes, but the source has 3. The source stays open
// after the refusal, so it is closed here.
TEST_F(CosStreamsAndCopies, ASourceShorterThanTheLengthIsRefused) {
    HostStream in = HostAcroSupportOpenMemoryStream("abc", 3);
    EXPECT_EQ(raisedCode([&] {
                  HostCosMakeStream(cos_, 1, in, 1, 1, HostCosMakeNull(), HostCosMakeNull(), 5);
              }),
              host::BadParameter);
    HostAcroSupportStreamClose(in);
}

// Page 0's Contents stream comes from the file. Its decoded text must hold the form invocation,
// and its stated length is that of the stored, still-encoded bytes.
TEST_F(CosStreamsAndCopies, StoredAndDecodedDataOfAFileStreamDiffer) {
    HostPage page = HostPDModelAcquirePage(doc_->handle(), 0);
    const HostCosObj contents = HostCosGetDictValue(HostPDModelGetPageDict(page), atom("Contents"));
    HostPDModelReleasePage(page);
    const std::string decoded = readAll(HostCosOpenStreamData(contents, HostCosStreamDecoded));
    const std::string stored = readAll(HostCosOpenStreamData(contents, HostCosStreamStored));
    EXPECT_NE(decoded.find("/Fm1 Do"), std::string::npos);
    EXPECT_NE(stored, decoded); // the fixture's streams are compressed
    EXPECT_EQ(HostCosGetStreamLength(contents), static_cast<int32_t>(stored.size()));
    // A mode value of 1 is refused with BadParameter.
    EXPECT_EQ(raisedCode([&] { HostCosOpenStreamData(contents, 1); }), host::BadParameter);
}

// With a last argument of 0, the copy is a new object that shares the indirect child by handle.
// The direct array is copied, so growing the copy's array leaves the original empty.
TEST_F(CosStreamsAndCopies, AShallowCopySharesIndirectChildrenAndCopiesDirectOnes) {
    const HostCosObj child = HostCosMakeDict(cos_, 1, 0);
    const HostCosObj inner = HostCosMakeArray(cos_, 0, 0);
    const HostCosObj original = HostCosMakeDict(cos_, 1, 0);
    HostCosPutDictValue(original, atom("Child"), child);
    HostCosPutDictValue(original, atom("Inner"), inner);

    const HostCosObj copy = HostCosCopyObject(original, cos_, 0);
    EXPECT_FALSE(copy == original);
    EXPECT_EQ(HostCosGetDictValue(copy, atom("Child")), child);
    const HostCosObj copiedInner = HostCosGetDictValue(copy, atom("Inner"));
    EXPECT_FALSE(copiedInner == inner);
    HostCosInsertArrayItem(copiedInner, 0, HostCosMakeInteger(cos_, 0, 1));
    EXPECT_EQ(HostCosGetArrayLength(inner), 0); // the original does not change

    HostCosPutDictValue(root_, atom("Original"), original);
    HostCosPutDictValue(root_, atom("Copy"), copy);
    QPDFObjectHandle saved = savedRoot();
    // Saved, the copy has its own object number, while both Child entries point at the same
    // object.
    EXPECT_TRUE(saved.getKey("/Copy").isIndirect());
    EXPECT_NE(saved.getKey("/Copy").getObjGen(), saved.getKey("/Original").getObjGen());
    EXPECT_EQ(saved.getKey("/Copy").getKey("/Child").getObjGen(),
              saved.getKey("/Original").getKey("/Child").getObjGen());
}

// b is reached twice from a and links back to a. The deep copy must copy b once and close the
// cycle onto the copy instead of recursing.
TEST_F(CosStreamsAndCopies, ADeepCopyCopiesSharedChildrenOnceAndKeepsCycles) {
    const HostCosObj a = HostCosMakeDict(cos_, 1, 0);
    const HostCosObj b = HostCosMakeDict(cos_, 1, 0);
    HostCosPutDictValue(a, atom("B1"), b);
    HostCosPutDictValue(a, atom("B2"), b);
    HostCosPutDictValue(b, atom("Back"), a); // a cycle

    const HostCosObj copy = HostCosCopyObject(a, cos_, 1);
    const HostCosObj copiedB = HostCosGetDictValue(copy, atom("B1"));
    EXPECT_FALSE(copiedB == b);
    EXPECT_EQ(HostCosGetDictValue(copy, atom("B2")), copiedB);
    EXPECT_EQ(HostCosGetDictValue(copiedB, atom("Back")), copy);
    HostCosPutDictValue(copiedB, atom("Changed"), HostCosMakeInteger(cos_, 0, 1));
    // Writing into the copied b must not reach the original b.
    EXPECT_FALSE(HostCosTestDictKey(b, "Changed"));
}

// Resources from this document are copied into another one. The copy's handle carries the other
// document's tag in word1, and its nested font dictionary reads through.
TEST_F(CosStreamsAndCopies, ACopyIntoAnotherDocumentBelongsToThatDocument) {
    host::Document& other = openTextPages(1);
    HostPage page = HostPDModelAcquirePage(doc_->handle(), 0);
    const HostCosObj pageDict = HostPDModelGetPageDict(page);
    HostPDModelReleasePage(page);
    const HostCosObj resources = HostCosGetDictValue(pageDict, atom("Resources"));
    const HostCosObj copy = HostCosCopyObject(resources, other.cosHandle(), 0);
    EXPECT_EQ(copy.word1, other.tag());
    const HostCosObj font =
        HostCosGetDictValue(HostCosGetDictValue(copy, atom("Font")), atom("F1"));
    EXPECT_EQ(HostCosReadNameAtom(HostCosGetDictValue(font, atom("BaseFont"))), atom("Helvetica"));
    HostCosPutDictValue(HostCosGetRootDict(other.cosHandle()), atom("R"), copy);
    // The target is saved and checked with qpdf, so the copied objects must be complete there.
    const std::string path = saveCopy(other, "other.pdf");
    EXPECT_EQ(qpdfCheckProblems(path), "");
}

TEST_F(CosStreamsAndCopies, AFreedObjectReadsAsNullAndIsNotSaved) {
    const HostCosObj form = HostCosMakeDict(cos_, 1, 0);
    const HostCosObj inner = HostCosMakeArray(cos_, 0, 0);
    HostCosPutDictValue(form, atom("Inner"), inner);
    HostCosPutDictValue(root_, atom("Temp"), form);
    // The flag is cleared first so the check after the free proves that freeing alone marks the
    // document modified.
    HostPDModelClearDocFlags(doc_->handle(), HostDocModified);

    HostCosFreeObject(form);
    EXPECT_EQ(HostPDModelGetDocFlags(doc_->handle()) & HostDocModified, HostDocModified);
    // The freed form and its direct inner array both answer null. The root entry reads as the null
    // handle, and any use of the stale handle other than the type query raises
    // ObjectNoLongerExists.
    EXPECT_EQ(HostCosGetTypeCode(form), HostCosNull);
    EXPECT_EQ(HostCosGetTypeCode(inner), HostCosNull);
    EXPECT_EQ(HostCosGetDictValue(root_, atom("Temp")), HostCosMakeNull());
    EXPECT_EQ(raisedCode([&] { HostCosGetDictValue(form, atom("Inner")); }),
              host::ObjectNoLongerExists);
    EXPECT_TRUE(savedRoot().getKey("/Temp").isNull());
}

TEST_F(CosStreamsAndCopies, FreedObjectsAreLetGoOnceNothingHoldsThemAndTheirHandlesKeepRaising) {
    // A drawing form made and freed many times, as a plug-in draws: its objects are let go.
    const size_t heldBefore = doc_->cos().held();
    std::vector<HostCosObj> stale;
    for (int round = 0; round < 500; ++round) {
        const char content[] = "0 0 m 10 10 l S";
        HostStream source = HostAcroSupportOpenMemoryStream(content, sizeof content - 1);
        const HostCosObj attributes = HostCosMakeDict(cos_, 0, 1);
        HostCosPutDictValue(attributes, atom("Subtype"), HostCosMakeName(cos_, 0, "Form"));
        const HostCosObj form = HostCosMakeStream(cos_, 1, source, 0, 1, attributes,
                                                  HostCosMakeNull(), sizeof content - 1);
        HostAcroSupportStreamClose(source);
        const HostCosObj bbox = HostCosMakeArray(cos_, 0, 4);
        for (int i = 0; i < 4; ++i)
            HostCosPutArrayItem(bbox, i, HostCosMakeInteger(cos_, 0, i * 10));
        HostCosPutDictValue(HostCosGetStreamDict(form), atom("BBox"), bbox);
        stale.push_back(form);
        stale.push_back(bbox);
        // The box is direct in the stream dictionary, so freeing the form frees it too. Only
        // attributes needs its own free.
        HostCosFreeObject(form);
        HostCosFreeObject(attributes);
    }
    EXPECT_LT(doc_->cos().held() - heldBefore, 200u);
    // Each of the 1000 stale handles must answer null and raise on use.
    for (const HostCosObj& handle : stale) {
        EXPECT_EQ(HostCosGetTypeCode(handle), HostCosNull);
        ASSERT_EQ(raisedCode([&] { HostCosGetArrayLength(handle); }), host::ObjectNoLongerExists);
    }

    // A direct object freed while a container still holds it keeps reading as freed there.
    const HostCosObj holder = HostCosMakeDict(cos_, 1, 1);
    const HostCosObj inner = HostCosMakeArray(cos_, 0, 0);
    HostCosPutDictValue(holder, atom("Inner"), inner);
    // inner is freed while holder still holds it. The 200 make-and-free rounds trigger sweeps, and
    // afterwards holder must still give back the same handle, reading as freed.
    HostCosFreeObject(inner);
    for (int round = 0; round < 200; ++round)
        HostCosFreeObject(HostCosMakeDict(cos_, 0, 0)); // sweeps of the freed objects
    const HostCosObj again = HostCosGetDictValue(holder, atom("Inner"));
    EXPECT_EQ(again, inner);
    EXPECT_EQ(HostCosGetTypeCode(again), HostCosNull);
    // New objects never take a freed object's handle.
    const HostCosObj fresh = HostCosMakeArray(cos_, 0, 0);
    for (const HostCosObj& handle : stale)
        ASSERT_FALSE(fresh == handle);
}

// A plug-in that makes and frees a drawing form at every draw, all day: the table gives back the
// entries of the freed ids, and the scratch document the numbers qpdf keeps for freed objects,
// while every handle of a freed object keeps raising "The object no longer exists.".
TEST_F(CosStreamsAndCopies, FormsMadeAndFreedAllDayLeaveNoEntriesNorScratchNumbersBehind) {
    // A warm-up of 100 rounds sets the baseline of entries kept after setup overhead. The later
    // bound then measures only growth.
    for (int round = 0; round < 100; ++round)
        freeForm(makeForm("0 0 m 10 10 l S"));
    const size_t kept = doc_->cos().entriesKept();
    // One made amid the others, whose ids share their entries' pages with theirs only.
    Form first{};
    // The form made in round 1000 has its handles kept for later checks, with forms made and freed
    // on both sides of it.
    for (int round = 0; round < 2000; ++round) {
        const Form form = makeForm("0 0 m 10 10 l S");
        if (round == 1000)
            first = form;
        freeForm(form);
    }
    // After 2000 more rounds, kept entries may grow by at most 64. They must also stay under a
    // tenth of all ids given, and fewer than 200 scratch objects may remain.
    EXPECT_LE(doc_->cos().entriesKept(), kept + 64);
    EXPECT_LT(doc_->cos().entriesKept(), doc_->cos().size() / 10); // ids given, freed included
    EXPECT_LT(doc_->newObjects().scratchObjects(), 200u);

    struct Stale {
        const char* name;
        HostCosObj handle;
        std::function<void(HostCosObj)> use;
    };
    // Each stale handle of the form is used with a reader of its own kind, so the raise comes from
    // the object being gone, not from a wrong type.
    const Stale stale[] = {
        {"form", first.stream, [](HostCosObj o) { HostCosGetStreamDict(o); }},
        {"its dictionary", first.dict, [](HostCosObj o) { HostCosGetDictValue(o, atom("BBox")); }},
        {"its box", first.bbox, [](HostCosObj o) { HostCosGetArrayLength(o); }},
        {"a number of its box", first.corner, [](HostCosObj o) { HostCosReadReal(o); }},
        {"its resources", first.resources,
         [](HostCosObj o) { HostCosPutDictValue(o, atom("X"), HostCosMakeNull()); }},
        {"their inner dictionary", first.states,
         [](HostCosObj o) { HostCosGetDictValue(o, atom("GS1")); }},
        {"a graphics state", first.state, [](HostCosObj o) { HostCosTestDictKey(o, "ca"); }},
    };
    for (const Stale& object : stale) {
        SCOPED_TRACE(object.name);
        EXPECT_EQ(HostCosGetTypeCode(object.handle), HostCosNull);
        EXPECT_EQ(raisedCode([&] { object.use(object.handle); }), host::ObjectNoLongerExists);
        // Freeing an already freed object raises as well.
        EXPECT_EQ(raisedCode([&] { HostCosFreeObject(object.handle); }),
                  host::ObjectNoLongerExists);
    }
}

// A scratch document goes only once nothing holds any of its objects: a form that stays, and a
// freed object a new container still holds, keep theirs while forms made and freed around them
// go with theirs; both read and save as they did.
TEST_F(CosStreamsAndCopies, AScratchDocumentGoesOnlyOnceNothingHoldsItsObjects) {
    // The kept form is never freed, and the indirect inner is freed while holder holds it. The
    // 1000 rounds around them must still let scratch objects fall under 400.
    const Form kept = makeForm("1 1 m 2 2 l S");
    const HostCosObj holder = HostCosMakeDict(cos_, 1, 1);
    const HostCosObj inner = HostCosMakeDict(cos_, 1, 0);
    HostCosPutDictValue(holder, atom("Inner"), inner);
    HostCosFreeObject(inner);
    for (int round = 0; round < 1000; ++round)
        freeForm(makeForm("0 0 m 10 10 l S"));
    EXPECT_LT(doc_->newObjects().scratchObjects(), 400u);

    EXPECT_EQ(readAll(HostCosOpenStreamData(kept.stream, HostCosStreamDecoded)), "1 1 m 2 2 l S");
    // Unlike the direct array in the earlier test, this freed indirect entry reads back as the
    // null handle.
    EXPECT_EQ(HostCosGetDictValue(holder, atom("Inner")), HostCosMakeNull());
    HostCosPutDictValue(root_, atom("Holder"), holder);
    HostCosPutDictValue(root_, atom("Kept"), kept.stream);
    // A form made after all the churn must save as completely as the kept one, with its box,
    // resources and data.
    const Form fresh = makeForm("3 3 m 4 4 l S");
    HostCosPutDictValue(root_, atom("Fresh"), fresh.stream);
    QPDFObjectHandle saved = savedRoot();
    for (const char* key : {"/Kept", "/Fresh"}) {
        SCOPED_TRACE(key);
        QPDFObjectHandle form = saved.getKey(key);
        ASSERT_TRUE(form.isStream());
        EXPECT_EQ(form.getDict().getKey("/BBox").getArrayNItems(), 4);
        EXPECT_TRUE(
            form.getDict().getKey("/Resources").getKey("/ExtGState").getKey("/GS1").isDictionary());
    }
    auto data = saved.getKey("/Fresh").getStreamData();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize()),
              "3 3 m 4 4 l S");
    // The holder itself still saves as a dictionary whose freed entry is written as null.
    EXPECT_TRUE(saved.getKey("/Holder").isDictionary());
    EXPECT_TRUE(saved.getKey("/Holder").getKey("/Inner").isNull());
}

} // namespace
