// Atoms and callbacks: process-wide identities shared by every plug-in.
#include "HostTablesForTests.h"
#include "HostTestFixture.h"

#include "core/Atoms.h"
#include "core/Callbacks.h"
#include "core/Errors.h"

namespace {

class AtomsAndCallbacks : public HostTest {
protected:
    // Each test starts from HostTest's set-up and then calls useHostTablesDirectly.
    void SetUp() override {
        HostTest::SetUp();
        useHostTablesDirectly();
    }
};

TEST_F(AtomsAndCallbacks, AtomsAreByteExactCaseSensitiveAndNeverNull) {
    // The texts differ only in case, hold a colon, non-ASCII bytes and spaces, or are empty. Each
    // must get its own non-null atom, the same atom again on a repeat call, and byte-exact text
    // back.
    const char* texts[] = {"HVPFS", "hvpfs", "HLVN:Zones", "\xE7\x80\x9A\xE6\xB2\x83", " a b ", ""};
    std::vector<HostAtom> made;
    for (const char* text : texts) {
        const HostAtom atom = HostCoreAtomFromString(text);
        EXPECT_NE(atom, HostNullAtom);
        EXPECT_EQ(HostCoreAtomFromString(text), atom);
        EXPECT_STREQ(HostCoreAtomToString(atom), text);
        for (HostAtom other : made)
            EXPECT_NE(atom, other);
        made.push_back(atom);
    }
    // The null atom converts to empty text.
    EXPECT_STREQ(HostCoreAtomToString(HostNullAtom), "");
    EXPECT_EQ(host::atoms().fromBytes("HVPFS"), made[0]); // names read from a PDF share them
}

TEST_F(AtomsAndCallbacks, BadAtomArgumentsRaiseBadParameter) {
    for (auto call :
         {+[] { HostCoreAtomFromString(nullptr); }, +[] { HostCoreAtomToString(0xFFFF); }}) {
        try {
            call();
            ADD_FAILURE() << "no raise";
        } catch (const host::HostRaise& raise) {
            EXPECT_EQ(raise.code, host::BadParameter);
        }
    }
}

// Each argument lands on its own decimal place, so a dropped, swapped or mis-signed argument
// changes the sum. With 1, 2, 3, 4, -5, 6 the sum is 1 + 20 + 300 + 4000 - 50000 + 600000 =
// 554321.
int64_t sixArguments(void* a, int32_t b, int32_t c, uint16_t d, int16_t e, void* f) {
    return reinterpret_cast<intptr_t>(a) + b * 10 + c * 100 + d * 1000 + e * 10000 +
           reinterpret_cast<intptr_t>(f) * 100000;
}

TEST_F(AtomsAndCallbacks, ACallbackIsADistinctAddressCallableLikeItsProcedure) {
    using Proc = int64_t (*)(void*, int32_t, int32_t, uint16_t, int16_t, void*);
    const HostCallback first = HostCoreCreateCallback(3, HostProcOf(&sixArguments));
    const HostCallback second = HostCoreCreateCallback(4, HostProcOf(&sixArguments));
    // Two owners of one procedure get two callbacks, and neither callback is the procedure's own
    // address.
    EXPECT_NE(first, second);
    EXPECT_NE(first, HostProcOf(&sixArguments));
    const int64_t expected =
        sixArguments(reinterpret_cast<void*>(1), 2, 3, 4, -5, reinterpret_cast<void*>(6));
    EXPECT_EQ(HostProcAs<Proc>(first)(reinterpret_cast<void*>(1), 2, 3, 4, -5,
                                      reinterpret_cast<void*>(6)),
              expected);
    // Each callback records its owner and its target procedure.
    EXPECT_EQ(host::callbacks().owner(first), 3u);
    EXPECT_EQ(host::callbacks().owner(second), 4u);
    EXPECT_EQ(host::callbacks().target(first), HostProcOf(&sixArguments));
}

TEST_F(AtomsAndCallbacks, ManyCallbacksStayDistinctAndCallable) {
    static int calls = 0;
    auto counted = +[] { ++calls; };
    std::vector<HostCallback> made;
    // 600 callbacks must each be called exactly once through the counter. After sorting, no two
    // adjacent callbacks may be equal.
    for (int i = 0; i < 600; ++i) // crosses several stub pages
        made.push_back(HostCoreCreateCallback(1, HostProcOf(counted)));
    for (HostCallback callback : made)
        callback();
    EXPECT_EQ(calls, 600);
    std::sort(made.begin(), made.end());
    EXPECT_EQ(std::adjacent_find(made.begin(), made.end()), made.end());
}

TEST_F(AtomsAndCallbacks, ADestroyedCallbackIsNeverCalledAgain) {
    static int calls = 0;
    const HostCallback callback = HostCoreCreateCallback(1, HostProcOf(+[] { ++calls; }));
    // A destroyed callback is marked destroyed and not callable. Calling it throws EmulatorError
    // without reaching the procedure. Destroying it again, or creating one with a null procedure,
    // raises.
    HostCoreDestroyCallback(callback);
    EXPECT_TRUE(host::callbacks().isDestroyed(callback));
    EXPECT_FALSE(host::callbacks().isCallable(callback));
    EXPECT_THROW(callback(), host::EmulatorError);
    EXPECT_EQ(calls, 0);
    EXPECT_THROW(HostCoreDestroyCallback(callback), host::HostRaise);
    EXPECT_THROW(HostCoreCreateCallback(1, nullptr), host::HostRaise);
}

} // namespace
