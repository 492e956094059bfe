// Text objects through the plug-ins' own call path: the ASExtra wrappers over the offered table.
#include "core/TextObjects.h"
#include "HostTablesForTests.h"
#include "core/Errors.h"
#include "core/FaultInjection.h"
#include "core/TableRegistry.h"
#include "host/Host.h"
#include "loader/HostReset.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TextObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test starts from resetHost; the HandlesOfAnEarlierRunAreUnknownAfterReset test
        // relies on this reset forgetting earlier text handles.
        host::resetHost();
        useHostTablesDirectly();
    }

    // This reads through host::textObjects rather than a table entry. For destroyed or unknown
    // handles it raises just as the wrappers do, and the tests below rely on that.
    static std::string bytesOf(HostText text) { return host::textObjects().bytes(text); }

    // This answers the raised code, or 0 when the operation returns. Only HostRaise is caught, so
    // any other exception fails the test.
    static int32_t raisedCode(void (*operation)(HostText), HostText text) {
        try {
            operation(text);
        } catch (const host::HostRaise& raised) {
            return raised.code;
        }
        return 0;
    }
};

TEST_F(TextObjectsTest, FromStringCopiesTheCallersBytes) {
    char buffer[] = "Trap Zones";
    HostText text = HostASExtraTextFromString(buffer, 0);
    // Changing the caller's buffer after the call shows that the text holds its own copy.
    buffer[0] = 'X';
    EXPECT_EQ(bytesOf(text), "Trap Zones");
    HostASExtraTextDestroy(text);
}

TEST_F(TextObjectsTest, SettersReplaceTheWholeContentWithACopy) {
    HostText text = HostASExtraTextNew();
    // A new text starts with no bytes.
    EXPECT_EQ(bytesOf(text), "");

    char longer[] = "Undo Move Zones";
    HostASExtraTextSetEncodedString(text, longer, 0);
    longer[0] = 'X';
    EXPECT_EQ(bytesOf(text), "Undo Move Zones");

    // The shorter string replaces the whole of the longer content, not just its first bytes.
    HostASExtraTextSetScriptString(text, "etp", 0);
    EXPECT_EQ(bytesOf(text), "etp");
    HostASExtraTextDestroy(text);
}

TEST_F(TextObjectsTest, KeepsEightBitBytesExactly) {
    // "中文" in GBK
    const char* gbk = "\xD6\xD0\xCE\xC4";
    HostText text = HostASExtraTextFromString(gbk, 0);
    // Bytes with the high bit set are stored and read back unchanged.
    EXPECT_EQ(bytesOf(text), gbk);
    HostASExtraTextDestroy(text);
}

TEST_F(TextObjectsTest, EveryTextIsItsOwnObject) {
    HostText a = HostASExtraTextFromString("same", 0);
    HostText b = HostASExtraTextFromString("same", 0);
    // Equal contents still give two handles, and changing or destroying one leaves the other as it
    // was.
    EXPECT_NE(a, b);
    HostASExtraTextSetEncodedString(a, "changed", 0);
    EXPECT_EQ(bytesOf(b), "same");
    HostASExtraTextDestroy(a);
    EXPECT_EQ(bytesOf(b), "same");
    HostASExtraTextDestroy(b);
}

TEST_F(TextObjectsTest, CompareIsByteExactAndCaseSensitive) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"etp", "etp", 0},     {"", "", 0},      {"etp", "ETP", 1}, {"ETP", "etp", -1},
        {"etp", "etp ", -1},   {"etp", "et", 1}, {"", "a", -1},     {"\xD6\xD0", "\xD6\xD0", 0},
        {"\xD6\xD0", "z", 1}, // bytes compare unsigned: GBK after ASCII
        {"z", "\xD6\xD0", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.a + "\" vs \"" + c.b + "\"");
        HostText a = HostASExtraTextFromString(c.a, 0);
        HostText b = HostASExtraTextFromString(c.b, 0);
        const int32_t order = HostASExtraTextCompare(a, b);
        // Only the sign of the answer is checked, folded to -1, 0 or 1.
        EXPECT_EQ((order > 0) - (order < 0), c.sign);
        HostASExtraTextDestroy(a);
        HostASExtraTextDestroy(b);
    }
}

TEST_F(TextObjectsTest, DestroyedTextRaisesOnEveryUse) {
    HostText text = HostASExtraTextFromString("gone", 0);
    HostText other = HostASExtraTextNew();
    HostASExtraTextDestroy(text);

    const int32_t gone = host::ObjectNoLongerExists;
    // Every use after destroy raises ObjectNoLongerExists, a second destroy included.
    EXPECT_EQ(raisedCode([](HostText t) { HostASExtraTextDestroy(t); }, text), gone);
    EXPECT_EQ(raisedCode([](HostText t) { HostASExtraTextSetEncodedString(t, "x", 0); }, text),
              gone);
    EXPECT_EQ(raisedCode([](HostText t) { HostASExtraTextSetScriptString(t, "x", 0); }, text),
              gone);
    EXPECT_EQ(raisedCode([](HostText t) { bytesOf(t); }, text), gone);
    try {
        // The destroyed text is passed as the second argument, so both argument positions are
        // checked.
        HostASExtraTextCompare(other, text);
        ADD_FAILURE() << "comparing with a destroyed text did not raise";
    } catch (const host::HostRaise& raised) {
        EXPECT_EQ(raised.code, gone);
    }
    HostASExtraTextDestroy(other);
}

TEST_F(TextObjectsTest, UnknownOrNullTextRaisesBadParameter) {
    int notAText = 0;
    // Null and the address of a plain int were never given out as handles. They raise
    // BadParameter, which sets them apart from a destroyed handle.
    const HostText unknown[] = {nullptr, reinterpret_cast<HostText>(&notAText)};
    for (HostText text : unknown) {
        EXPECT_EQ(raisedCode([](HostText t) { HostASExtraTextDestroy(t); }, text),
                  host::BadParameter);
        EXPECT_EQ(raisedCode([](HostText t) { HostASExtraTextSetEncodedString(t, "x", 0); }, text),
                  host::BadParameter);
    }
}

TEST_F(TextObjectsTest, NullStringRaisesBadParameterAndKeepsTheText) {
    HostText text = HostASExtraTextFromString("kept", 0);
    // A null string is refused before anything is replaced, so the text keeps "kept".
    EXPECT_EQ(raisedCode([](HostText t) { HostASExtraTextSetEncodedString(t, nullptr, 0); }, text),
              host::BadParameter);
    EXPECT_EQ(raisedCode([](HostText t) { HostASExtraTextSetScriptString(t, nullptr, 0); }, text),
              host::BadParameter);
    EXPECT_EQ(bytesOf(text), "kept");
    EXPECT_THROW(HostASExtraTextFromString(nullptr, 0), host::HostRaise);
    HostASExtraTextDestroy(text);
}

TEST_F(TextObjectsTest, HandlesOfAnEarlierRunAreUnknownAfterReset) {
    HostText text = HostASExtraTextFromString("earlier", 0);
    host::resetHost();
    // After resetHost, a handle from before reads as never given (BadParameter) rather than as
    // destroyed.
    EXPECT_EQ(raisedCode([](HostText t) { bytesOf(t); }, text), host::BadParameter);
}

TEST_F(TextObjectsTest, EveryOperationHonoursFaultInjection) {
    HostText text = HostASExtraTextFromString("a", 0);
    struct Case {
        const char* operation;
        void (*call)(HostText);
    };
    const Case cases[] = {
        {"HostASExtraTextFromString", [](HostText) { HostASExtraTextFromString("b", 0); }},
        {"HostASExtraTextNew", [](HostText) { HostASExtraTextNew(); }},
        {"HostASExtraTextSetScriptString",
         [](HostText t) { HostASExtraTextSetScriptString(t, "b", 0); }},
        {"HostASExtraTextSetEncodedString",
         [](HostText t) { HostASExtraTextSetEncodedString(t, "b", 0); }},
        {"HostASExtraTextCompare", [](HostText t) { HostASExtraTextCompare(t, t); }},
        {"HostASExtraTextDestroy", [](HostText t) { HostASExtraTextDestroy(t); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        // Each case arms the first call of its own operation, so exactly that call raises
        // OutOfMemory; the other operations are not armed.
        host::faults().raiseAt(c.operation, 1, host::OutOfMemory);
        EXPECT_EQ(raisedCode(c.call, text), host::OutOfMemory);
    }
    // The failed calls changed nothing: the text is still alive and unchanged.
    EXPECT_EQ(bytesOf(text), "a");
    HostASExtraTextDestroy(text);
}

TEST_F(TextObjectsTest, LiveCountFollowsMakingAndDestroying) {
    HostText first = HostASExtraTextFromString("a", 0);
    HostText second = HostASExtraTextNew();
    // liveCount counts texts that were made and not yet destroyed.
    EXPECT_EQ(host::textObjects().liveCount(), 2u);
    HostASExtraTextDestroy(first);
    EXPECT_EQ(host::textObjects().liveCount(), 1u);
    HostASExtraTextDestroy(second);
    EXPECT_EQ(host::textObjects().liveCount(), 0u);
}

} // namespace
