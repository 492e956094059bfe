// Scalar Cos objects: making, type codes, reading, identity, and how they are written.
#include "CosTestSupport.h"

#include "core/FaultInjection.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

class CosObjects : public CosTest {};

// The table pairs each maker with the code HostCosGetTypeCode must answer. The null maker takes no
// document argument. root_ is a dictionary read from the file rather than made here, so both kinds
// of handle are covered.
TEST_F(CosObjects, EveryMadeObjectAnswersItsTypeCode) {
    const char bytes[] = "ab";
    const struct {
        HostCosObj obj;
        int32_t code;
    } cases[] = {
        {HostCosMakeNull(), HostCosNull},
        {HostCosMakeInteger(cos_, 0, 7), HostCosInteger},
        {HostCosMakeReal(cos_, 0, 1.5f), HostCosReal},
        {HostCosMakeBoolean(cos_, 1, 0), HostCosBoolean},
        {HostCosMakeName(cos_, 0, "N"), HostCosName},
        {HostCosMakeString(cos_, 0, bytes, 2), HostCosString},
        {HostCosMakeDict(cos_, 1, 4), HostCosDict},
        {HostCosMakeArray(cos_, 0, 0), HostCosArray},
        {root_, HostCosDict},
    };
    // Each case runs in turn, so a failure points at the row whose code differs.
    for (const auto& c : cases)
        EXPECT_EQ(HostCosGetTypeCode(c.obj), c.code);
    // Making objects must mark the document modified. Masking with HostDocModified keeps any other
    // flags from affecting the check.
    EXPECT_EQ(HostPDModelGetDocFlags(doc_->handle()) & HostDocModified, HostDocModified);
}

// Every case reads a value with a reader meant for another kind. std::function lets lambdas with
// different signatures share one table, and c.what labels the failing row.
TEST_F(CosObjects, ReadingAValueOfAnotherKindRaisesWrongObjectType) {
    const HostCosObj integer = HostCosMakeInteger(cos_, 0, 3);
    const HostCosObj real = HostCosMakeReal(cos_, 0, 2.5f);
    const HostCosObj name = HostCosMakeName(cos_, 0, "Gold");
    uint32_t length = 0;
    const struct {
        const char* what;
        std::function<void()> read;
    } cases[] = {
        {"integer of a real", [&] { HostCosReadInteger(real); }},
        {"integer of a name", [&] { HostCosReadInteger(name); }},
        {"real of a name", [&] { HostCosReadReal(name); }},
        {"boolean of null", [&] { HostCosReadBoolean(HostCosMakeNull()); }},
        {"boolean of an integer", [&] { HostCosReadBoolean(integer); }},
        {"name of a dictionary", [&] { HostCosReadNameAtom(root_); }},
        {"string of a name", [&] { HostCosReadStringBytes(name, &length); }},
        {"array length of a dictionary", [&] { HostCosGetArrayLength(root_); }},
        {"dictionary value of an array",
         [&] { HostCosGetDictValue(HostCosMakeArray(cos_, 0, 0), atom("A")); }},
        {"dictionary value of null", [&] { HostCosGetDictValue(HostCosMakeNull(), atom("A")); }},
        {"stream dictionary of a dictionary", [&] { HostCosGetStreamDict(root_); }},
    };
    for (const auto& c : cases)
        EXPECT_EQ(raisedCode(c.read), host::WrongObjectType) << c.what;
    // After all those raises, the right readers must still work. Widening is one way: integer 3
    // reads as real 3.0f, but the real 2.5 read as an integer raised above.
    EXPECT_EQ(HostCosReadInteger(integer), 3);
    EXPECT_EQ(HostCosReadReal(integer), 3.0f); // an integer reads as a real
    EXPECT_EQ(HostCosReadNameAtom(name), atom("Gold"));
}

// One handle has an id never given out but this document's tag. The other has a tag the test
// expects no document to have. Both must raise BadParameter when read.
TEST_F(CosObjects, ForeignOrInventedHandlesRaiseBadParameter) {
    const HostCosObj invented{999999, doc_->tag()};
    const HostCosObj unknownDocument{1, 0xFFFF};
    EXPECT_EQ(raisedCode([&] { HostCosReadInteger(invented); }), host::BadParameter);
    EXPECT_EQ(raisedCode([&] { HostCosReadInteger(unknownDocument); }), host::BadParameter);
    // The type-code query answers HostCosNull for an invented handle instead of raising.
    EXPECT_EQ(HostCosGetTypeCode(invented), HostCosNull);

    // An integer made in a second document cannot be stored in this document's root.
    host::Document& other = openTextPages(1);
    const HostCosObj foreign = HostCosMakeInteger(other.cosHandle(), 0, 1);
    EXPECT_EQ(raisedCode([&] { HostCosPutDictValue(root_, atom("X"), foreign); }),
              host::BadParameter);
}

// Repeated lookups of the same object must return equal handles. This includes direct values such
// as the Kids array and the Count integer, which have no object number of their own.
TEST_F(CosObjects, TheSameObjectAlwaysGivesTheSameHandleWithoutGrowingTheTable) {
    const HostCosObj pages = HostCosGetDictValue(root_, atom("Pages"));
    const HostCosObj kids = HostCosGetDictValue(pages, atom("Kids"));
    const HostCosObj count = HostCosGetDictValue(pages, atom("Count"));
    // The table size is taken after the first lookups, so the three rounds below must add no
    // entries.
    const size_t size = doc_->cos().size();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(HostCosGetRootDict(cos_), root_);
        EXPECT_EQ(HostCosGetDictValue(root_, atom("Pages")), pages);
        EXPECT_EQ(HostCosGetDictValue(pages, atom("Kids")), kids);   // direct array
        EXPECT_EQ(HostCosGetDictValue(pages, atom("Count")), count); // direct integer
    }
    EXPECT_EQ(doc_->cos().size(), size);

    // A page reached through the page tree is the page the document model gives.
    const HostCosObj node = HostCosGetArrayItem(kids, 0);
    const HostCosObj firstPage = HostCosGetArrayItem(HostCosGetDictValue(node, atom("Kids")), 0);
    HostPage page = HostPDModelAcquirePage(doc_->handle(), 0);
    EXPECT_EQ(HostPDModelGetPageDict(page), firstPage);
    HostPDModelReleasePage(page);
}

// 0.1f and 13.9f are not exact in binary. 3.4e38f lies near the largest float, and 1.17549435e-38f
// is the smallest normal float. Each must survive being written as text and parsed back by qpdf,
// then compare exactly equal after the cast to float.
TEST_F(CosObjects, RealsReadBackAsTheSameFloatFromTheSavedFile) {
    const float values[] = {13.9f, 0.1f, -0.5f, 5.0f, 1e-5f, 123456.7f, 3.4e38f, 1.17549435e-38f};
    const HostCosObj array = HostCosMakeArray(cos_, 0, 0);
    HostCosPutDictValue(root_, atom("Reals"), array);
    for (float value : values) {
        const HostCosObj real = HostCosMakeReal(cos_, 0, value);
        EXPECT_EQ(HostCosReadReal(real), value);
        HostCosInsertArrayItem(array, HostCosGetArrayLength(array), real);
    }
    QPDFObjectHandle saved = savedRoot().getKey("/Reals");
    ASSERT_EQ(saved.getArrayNItems(), static_cast<int>(std::size(values)));
    for (int i = 0; i < saved.getArrayNItems(); ++i) {
        QPDFObjectHandle item = saved.getArrayItem(i);
        EXPECT_TRUE(item.isReal()) << item.unparse();
        EXPECT_EQ(static_cast<float>(item.getNumericValue()), values[i]) << item.unparse();
    }
    // The first value must also print as 13.9 at one decimal when read back.
    char text[32];
    std::snprintf(text, sizeof text, "%.1f",
                  static_cast<float>(saved.getArrayItem(0).getNumericValue()));
    EXPECT_STREQ(text, "13.9");
}

// The names hold a space, parentheses, a slash and bytes above 0x7F. All of these need escaping
// when written, yet must read back unchanged.
TEST_F(CosObjects, NamesKeepEveryByteAndAreWrittenEscaped) {
    const char* names[] = {
        "OstakFM Second-Order", "a(b)c", "slash/inside",
        "\xD6\xD0\xCE\xC4", // 中文 in GBK
    };
    const HostCosObj dict = HostCosMakeDict(cos_, 1, 0);
    HostCosPutDictValue(root_, atom("Names"), dict);
    for (const char* text : names) {
        const HostCosObj name = HostCosMakeName(cos_, 0, text);
        EXPECT_EQ(HostCosReadNameAtom(name), atom(text));
        // Each name serves as both key and value, so lookup by name object is checked as well as
        // storage.
        HostCosPutDictValueByName(dict, name, name);
        EXPECT_EQ(HostCosReadNameAtom(HostCosGetDictValueByName(dict, name)), atom(text));
    }
    // This key is added only to check the escapes for parentheses in the written file.
    HostCosPutDictValue(dict, atom("Escaped"), HostCosMakeName(cos_, 0, "OstakFM(Second-Order)"));

    // The file is reread by qpdf independently, so the names must parse as the same bytes, not
    // merely round-trip through this code.
    const std::string path = saveCopy(*doc_, "names.pdf");
    EXPECT_EQ(qpdfCheckProblems(path), "");
    auto reader = readIndependently(path);
    QPDFObjectHandle saved = reader->getRoot().getKey("/Names");
    for (const char* text : names) {
        const std::string key = std::string("/") + text;
        ASSERT_TRUE(saved.hasKey(key)) << text;
        EXPECT_EQ(saved.getKey(key).getName(), key);
    }
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // '(' is 0x28 and ')' is 0x29, so both must appear as #28 and #29. The space in the first name
    // must appear as #20.
    EXPECT_NE(bytes.find("/OstakFM#28Second-Order#29"), std::string::npos);
    EXPECT_NE(bytes.find("/OstakFM#20Second-Order"), std::string::npos);
}

// The bytes include NUL, both parentheses, a backslash and 0xFF. The read is length-based, so all
// 6 must come back even though byte 1 is NUL. A terminating NUL must also follow them.
TEST_F(CosObjects, StringsKeepTheirBytesIncludingNul) {
    const char bytes[] = {'S', '\0', '(', ')', '\\', '\xFF'};
    const HostCosObj string = HostCosMakeString(cos_, 0, bytes, sizeof bytes);
    uint32_t length = 0;
    const char* read = HostCosReadStringBytes(string, &length);
    ASSERT_EQ(length, sizeof bytes);
    EXPECT_EQ(std::memcmp(read, bytes, sizeof bytes), 0);
    EXPECT_EQ(read[length], '\0');
    HostCosPutDictValue(root_, atom("Bytes"), string);
    // 12 is exactly the length of "Stelvar Trap", so no terminator is stored.
    HostCosPutDictValue(root_, atom("Trap"), HostCosMakeString(cos_, 0, "Stelvar Trap", 12));

    QPDFObjectHandle saved = savedRoot();
    EXPECT_EQ(saved.getKey("/Bytes").getStringValue(), std::string(bytes, sizeof bytes));
    EXPECT_EQ(saved.getKey("/Trap").getStringValue(), "Stelvar Trap");
}

// Each bad argument must raise BadParameter instead of making an object. This covers a key with
// '#' passed through an atom, not just through a name.
TEST_F(CosObjects, BadArgumentsOfMakingRaiseBadParameter) {
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"name of null text", [&] { HostCosMakeName(cos_, 0, nullptr); }},
        {"empty name", [&] { HostCosMakeName(cos_, 0, ""); }},
        // qpdf would write the '#' unescaped and the name would read back changed.
        {"name with #", [&] { HostCosMakeName(cos_, 0, "x#23y"); }},
        {"key with #", [&] { HostCosPutDictValue(root_, atom("a#b"), root_); }},
        {"name of the null atom", [&] { HostCosMakeNameFromAtom(cos_, 0, HostNullAtom); }},
        {"negative string length", [&] { HostCosMakeString(cos_, 0, "x", -1); }},
        {"string of null bytes", [&] { HostCosMakeString(cos_, 0, nullptr, 3); }},
        {"real that is not a number", [&] { HostCosMakeReal(cos_, 0, NAN); }},
        {"document that is none", [&] { HostCosMakeDict(nullptr, 0, 0); }},
    };
    for (const auto& c : cases)
        EXPECT_EQ(raisedCode(c.make), host::BadParameter) << c.what;
}

TEST_F(CosObjects, InjectedFaultsRaiseOrGiveTheDocumentedFailureAnswer) {
    // The first HostCosMakeDict call after arming gives a wrong answer, and the next is normal
    // again.
    host::faults().misanswerAt("HostCosMakeDict", 1);
    EXPECT_NE(HostCosGetTypeCode(HostCosMakeDict(cos_, 0, 0)), HostCosDict);
    EXPECT_EQ(HostCosGetTypeCode(HostCosMakeDict(cos_, 0, 0)), HostCosDict);

    // Counting starts at arming: the first lookup passes, and raisedCode gives 0 when nothing was
    // raised. The second lookup raises FileError.
    host::faults().raiseAt("HostCosGetDictValue", 2, host::FileError);
    EXPECT_EQ(raisedCode([&] { HostCosGetDictValue(root_, atom("Pages")); }), 0);
    EXPECT_EQ(raisedCode([&] { HostCosGetDictValue(root_, atom("Pages")); }), host::FileError);
}

} // namespace
