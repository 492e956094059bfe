// Tables offered at configurable versions, replaced entries, fault injection, exception frames
// and the host's own frame around calls into plug-ins.
#include "HostTablesForTests.h"
#include "HostTestFixture.h"

#include "core/Errors.h"
#include "core/ExceptionFrames.h"
#include "core/FaultInjection.h"
#include "core/PluginCall.h"
#include "core/QpdfErrors.h"
#include "core/TableInstances.h"
#include "core/TableRegistry.h"
#include "view/Alerts.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <win32/OperatorError.h>

#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace {

class TablesAndFrames : public HostTest {
protected:
    // HostTest's own setup runs first, and only then does useHostTablesDirectly run, so every test
    // in this fixture starts from the base state with that helper's routing added on top.
    void SetUp() override {
        HostTest::SetUp();
        useHostTablesDirectly();
    }
};

// A table is offered for any requested version up to its configured one. Here 0x60000 and 0x20001
// both get the Cos table and 0x60001 gets null. An unknown table name answers null rather than
// raising.
TEST_F(TablesAndFrames, TablesAreOfferedUpToTheirConfiguredVersion) {
    const HostAtom cos = HostCoreAtomFromString("Cos");
    EXPECT_EQ(HostCoreGetTable(cos, 0x60000), &host::cosTable());
    EXPECT_EQ(HostCoreGetTable(cos, 0x20001), &host::cosTable());
    EXPECT_EQ(HostCoreGetTable(cos, 0x60001), nullptr);
    EXPECT_EQ(HostAcroSupportGetTableVersion(&host::cosTable()), 0x60000u);
    EXPECT_EQ(HostCoreGetTable(HostCoreAtomFromString("NoSuchTable"), 1), nullptr);

    // Offering Cos at 0x40000 lowers its version, so the 0x60000 request now fails. After
    // setVersionUnknown the version query answers 0xFFFFFFFF, and remove withdraws the table for
    // every version.
    host::tables().offer("Cos", 0x40000);
    EXPECT_EQ(HostCoreGetTable(cos, 0x60000), nullptr);
    host::tables().setVersionUnknown("Cos");
    EXPECT_EQ(HostAcroSupportGetTableVersion(&host::cosTable()), 0xFFFFFFFFu);
    host::tables().remove("Cos");
    EXPECT_EQ(HostCoreGetTable(cos, 0x20001), nullptr);

    // resetHost restores the configured tables: Cos answers at 0x60000 again and AcroSupport
    // answers a request for 0x80000.
    host::resetHost();
    EXPECT_EQ(HostCoreGetTable(cos, 0x60000), &host::cosTable());
    EXPECT_EQ(HostCoreGetTable(HostCoreAtomFromString("AcroSupport"), 0x80000),
              &host::acroSupportTable());
}

TEST_F(TablesAndFrames, AReplacedEntryRunsForEveryCallerAndChainsToWhatItReplaced) {
    HostTable acroView = &host::acroViewTable();
    // The table is read as an array of callbacks so that slot 47's original entry can be kept and
    // compared after the host is reset.
    auto* slots = static_cast<HostCallback*>(acroView);
    const HostCallback original = slots[47];
    // These are static so that the capture-less lambdas, which must decay to plain function
    // pointers through unary plus, can still name their own handle when asking for what they
    // replaced.
    static HostCallback firstHandle = nullptr;
    static HostCallback secondHandle = nullptr;
    firstHandle = HostCoreCreateCallback(1, HostProcOf(+[](HostDocView, uint16_t flag) {
                                             return static_cast<uint16_t>(10 + flag);
                                         }));
    // With the first replacement in slot 47, a call with flag 1 answers 10 + 1 = 11.
    HostAcroSupportReplaceEntry(acroView, 47, firstHandle, 1, 1);
    EXPECT_EQ(HostAcroViewDocEntry47(nullptr, 1), 11);

    // The second replacement asks for the entry it replaced, which is the first, and doubles its
    // answer: (10 + 1) * 2 = 22.
    secondHandle = HostCoreCreateCallback(
        2, HostProcOf(+[](HostDocView view, uint16_t flag) {
            auto previous = HostProcAs<uint16_t (*)(HostDocView, uint16_t)>(
                HostAcroSupportGetReplacedEntry(&host::acroViewTable(), 47, secondHandle));
            return static_cast<uint16_t>(previous(view, flag) * 2);
        }));
    HostAcroSupportReplaceEntry(acroView, 47, secondHandle, 2, 1);
    EXPECT_EQ(HostAcroViewDocEntry47(nullptr, 1), 22);
    // Asking with the first handle gives back the slot's original entry, so each handle keeps its
    // own link in the chain.
    EXPECT_EQ(HostAcroSupportGetReplacedEntry(acroView, 47, firstHandle), original);

    // An index of 100000 is refused with a HostRaise.
    EXPECT_THROW(HostAcroSupportReplaceEntry(acroView, 100000, firstHandle, 1, 1), host::HostRaise);
    host::resetHost();
    EXPECT_EQ(slots[47], original);
}

// Only the third call raises. Calls 1, 2 and 4 pass, and the raising call is still counted, so the
// total is 4.
TEST_F(TablesAndFrames, FaultInjectionRaisesAtTheNthCallOnly) {
    host::faults().raiseAt("HostCoreAtomFromString", 3, host::OutOfMemory);
    HostCoreAtomFromString("a");
    HostCoreAtomFromString("b");
    try {
        HostCoreAtomFromString("c");
        ADD_FAILURE() << "no raise";
    } catch (const host::HostRaise& raise) {
        EXPECT_EQ(raise.code, host::OutOfMemory);
    }
    EXPECT_NO_THROW(HostCoreAtomFromString("d"));
    EXPECT_EQ(host::faults().calls("HostCoreAtomFromString"), 4);
    // The injected raise also leaves its code as the current exception code.
    EXPECT_EQ(HostCoreGetExceptionCode(), host::OutOfMemory);

    // misanswerAt turns only the second enter for that name into true; the first and third enters
    // answer false.
    host::faults().misanswerAt("SomeOperation", 2);
    EXPECT_FALSE(host::faults().enter("SomeOperation"));
    EXPECT_TRUE(host::faults().enter("SomeOperation"));
    EXPECT_FALSE(host::faults().enter("SomeOperation"));
}

// Every host call enters the injector: while no test arms it, nothing is counted, and counting
// starts with the first fault armed or with countCalls(), until reset.
TEST_F(TablesAndFrames, FaultInjectionCountsCallsOnlyOnceArmed) {
    struct Case {
        const char* name;
        void (*arm)();
    };
    // raiseAt and misanswerAt are armed on another name, so the counted calls to
    // HostCoreAtomFromString neither raise nor misanswer, and arming alone starts the count.
    const Case cases[] = {
        {"countCalls", [] { host::faults().countCalls(); }},
        {"raiseAt", [] { host::faults().raiseAt("OtherOperation", 1, host::OutOfMemory); }},
        {"misanswerAt", [] { host::faults().misanswerAt("OtherOperation", 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // After reset the injector is unarmed, so the two calls here must leave the count at 0.
        host::faults().reset();
        HostCoreAtomFromString("a");
        HostCoreAtomFromString("b");
        EXPECT_EQ(host::faults().calls("HostCoreAtomFromString"), 0);
        c.arm();
        // Once armed, only this call is counted, giving 1.
        HostCoreAtomFromString("c");
        EXPECT_EQ(host::faults().calls("HostCoreAtomFromString"), 1);
        // reset clears the count and stops counting, so call d leaves it at 0.
        host::faults().reset();
        HostCoreAtomFromString("d");
        EXPECT_EQ(host::faults().calls("HostCoreAtomFromString"), 0);
    }
}

TEST_F(TablesAndFrames, TheHostsFrameTurnsAnUncaughtRaiseIntoItsAlertAndTheFailureAnswer) {
    // The raise leaves the procedure. callIntoPlugin logs IndexOutOfRange's alert text and answers
    // the given -1 instead of the procedure's 1, with no exception frame left pushed.
    const int answer = host::callIntoPlugin<int>("test procedure", -1, [] {
        host::raise(host::IndexOutOfRange);
        return 1;
    });
    EXPECT_EQ(answer, -1);
    EXPECT_EQ(host::exceptionFrames().depth(), 0u);
    ASSERT_EQ(host::alerts().log().size(), 1u);
    EXPECT_EQ(host::alerts().log()[0].text, "Index out of range.");

    // Without a raise, the procedure's own answer, 7, passes through.
    EXPECT_EQ(host::callIntoPlugin<int>("test procedure", -1, [] { return 7; }), 7);
}

// A qpdf failure that runs through a plug-in, out of frames the plug-in pushed, ends only that
// procedure, like an uncaught raise, and never the host's run.
TEST_F(TablesAndFrames, TheHostsFrameTurnsAQpdfFailureIntoAFileErrorAlert) {
    // The frame is static so that the capture-less lambda can push it without capturing anything.
    static HostExceptionFrame pluginFrame;
    const int answer = host::callIntoPlugin<int>("reading at open", -1, [] {
        HostCorePushExceptionFrame(
            &pluginFrame, +[](HostExceptionFrame*) {});
        // qpdf throws on parsing this text while the plug-in's frame is still pushed.
        // callIntoPlugin pops that frame, answers -1 and logs "File error.".
        QPDFObjectHandle::parse("<< /X# 1 >>");
        return 1;
    });
    EXPECT_EQ(answer, -1);
    EXPECT_EQ(host::exceptionFrames().depth(), 0u);
    ASSERT_EQ(host::alerts().log().size(), 1u);
    EXPECT_EQ(host::alerts().log()[0].text, "File error.");
}

// A procedure that returns normally with a frame still pushed is an EmulatorError. The frame is
// still gone afterwards, and a pop with nothing pushed raises EmulatorError as well.
TEST_F(TablesAndFrames, AProcedureThatLeavesAFramePushedIsAnEmulatorError) {
    static HostExceptionFrame leaked;
    EXPECT_THROW(host::callIntoPlugin("leaky procedure",
                                      [] {
                                          HostCorePushExceptionFrame(
                                              &leaked, +[](HostExceptionFrame*) {});
                                      }),
                 host::EmulatorError);
    EXPECT_EQ(host::exceptionFrames().depth(), 0u);
    EXPECT_THROW(HostCorePopExceptionFrame(), host::EmulatorError);
}

TEST_F(TablesAndFrames, ErrorTextsAreCutToTheBufferAndUnknownCodesNamed) {
    struct Case {
        int32_t code;
        uint32_t size;
        const char* text;
    };
    // Codes 1, 6 and 8 have fixed texts, and 99 gets a generated "Unknown error 99". A size of 4
    // keeps three characters plus the terminator, and a size of 1 keeps only the terminator.
    for (const Case c :
         {Case{1, 260, "General error."}, Case{6, 260, "The object no longer exists."},
          Case{8, 260, "Bad page content."}, Case{99, 260, "Unknown error 99"}, Case{2, 4, "Bad"},
          Case{2, 1, ""}}) {
        char buffer[260];
        // Filling the buffer with 'x' first checks that the terminator is written; without it,
        // EXPECT_STREQ would run into leftover bytes.
        std::memset(buffer, 'x', sizeof buffer);
        HostAcroSupportGetErrorText(c.code, buffer, c.size);
        EXPECT_STREQ(buffer, c.text);
    }
}

TEST_F(TablesAndFrames, FixedPointConversionsRoundTiesAwayAndClamp) {
    struct Case {
        float value;
        HostFixed fixed;
    };
    // 1.0 is 0x10000, so the format is 16.16. Half of the last unit, 0.5 / 65536, rounds away from
    // zero to 1 or -1, while ±1e10 is out of range and clamps to INT32_MAX or INT32_MIN.
    for (const Case c : {Case{1.0f, 0x10000}, Case{-0.5f, -0x8000}, Case{0.5f / 65536, 1},
                         Case{-0.5f / 65536, -1}, Case{1e10f, INT32_MAX}, Case{-1e10f, INT32_MIN}})
        EXPECT_EQ(HostAcroSupportFloatToFixed(c.value), c.fixed) << c.value;
    // 0x18000 is 1 + 0x8000 / 0x10000 = 1.5.
    EXPECT_EQ(HostAcroSupportFixedToFloat(0x18000), 1.5f);

    // Scale by 2, then translate by (10, 0): the translation is not scaled.
    const HostFixedMatrix scale{0x20000, 0, 0, 0x20000, 0, 0};
    const HostFixedMatrix move{0x10000, 0, 0, 0x10000, 10 << 16, 0};
    HostFixedMatrix result;
    HostAcroSupportConcatMatrix(&result, &scale, &move);
    EXPECT_EQ(result.a, 0x20000);
    EXPECT_EQ(result.h, 10 << 16);
    // In the reverse order the translation is scaled: 10 * 2 = 20 units.
    HostAcroSupportConcatMatrix(&result, &move, &scale);
    EXPECT_EQ(result.h, 20 << 16);

    // A quarter turn maps (0,0)-(2,1) to x in [-1,0], y in [0,2], normalised.
    const HostFixedMatrix turn{0, 0x10000, -0x10000, 0, 0, 0};
    const HostFixedRect in{0, 1 << 16, 2 << 16, 0};
    HostFixedRect out;
    // The quarter turn maps (x, y) to (-y, x), so corner (2, 1) goes to (-1, 2). The result is
    // normalised so that left <= right and bottom <= top.
    HostAcroSupportTransformRect(&out, &turn, &in);
    EXPECT_EQ(out.left, -(1 << 16));
    EXPECT_EQ(out.right, 0);
    EXPECT_EQ(out.bottom, 0);
    EXPECT_EQ(out.top, 2 << 16);
}

} // namespace

namespace {

// This throws qpdf's own exception type for a damaged file, as a failing read inside qpdf would.
int32_t damagedRead(int32_t) {
    throw QPDFExc(qpdf_e_damaged_pdf, "damaged.pdf", "object 7 0", 0, "unreadable object");
}
int32_t goodRead(int32_t value) {
    return value + 1;
}

TEST(QpdfEntries, AQpdfFailureBecomesAFileErrorRaise) {
    // This plain TEST has no fixture, so it resets the host itself.
    host::resetHost();
    // HOST_QPDF_ENTRY turns the QPDFExc into a HostRaise carrying FileError. A wrapped function
    // that returns normally passes its value through: 1 + 1 = 2.
    auto damaged = HOST_QPDF_ENTRY(damagedRead);
    try {
        damaged(1);
        ADD_FAILURE() << "no raise";
    } catch (const host::HostRaise& raise) {
        EXPECT_EQ(raise.code, host::FileError);
    }
    EXPECT_EQ(HOST_QPDF_ENTRY(goodRead)(1), 2);
}

// What a host operation or a plug-in procedure may throw: qpdf's failures, the standard library's
// and the host's and stand-in's own errors.
struct Thrown {
    const char* name;
    // Each case's thrower is called both through the code under test and directly, the second time
    // to learn the exact type it throws.
    void (*thrower)();
    int32_t code; // the raise it becomes; 0: it passes on as it is
};

// qpdf numbers no object past the last number there is.
void throwPastLastNumber() {
    QPDF pdf;
    // emptyPDF gives a document to add to. Replacing object INT_MAX takes the last number, so
    // makeIndirectObject has no number left to give.
    pdf.emptyPDF();
    pdf.replaceObject(QPDFObjGen(std::numeric_limits<int>::max(), 0),
                      QPDFObjectHandle::newDictionary());
    pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
}

// qpdf's failures and the standard runtime, logic and length errors map to FileError, and
// bad_alloc maps to OutOfMemory. The host's raise, EmulatorError and OperatorError keep code 0 and
// pass on unchanged.
const Thrown kThrown[] = {
    {"ObjectPastTheLastNumber", throwPastLastNumber, host::FileError},
    {"RuntimeError", [] { throw std::runtime_error("qpdf: bad"); }, host::FileError},
    {"LogicError", [] { throw std::logic_error("qpdf: misuse"); }, host::FileError},
    {"LengthError", [] { throw std::length_error("qpdf: too long"); }, host::FileError},
    {"BadAlloc", [] { throw std::bad_alloc(); }, host::OutOfMemory},
    {"HostRaise", [] { throw host::HostRaise(host::BadPageContent); }, 0},
    {"EmulatorError", [] { throw host::EmulatorError("misuse"); }, 0},
    {"OperatorError", [] { throw win32::OperatorError("no answer queued"); }, 0},
};

// SetUp points this at the current case so that throwingOperation and the capture-less plug-in
// lambda can reach it.
const Thrown* g_thrown = nullptr;
int32_t throwingOperation(int32_t) {
    g_thrown->thrower();
    return 0;
}

class QpdfFailures : public HostTest, public testing::WithParamInterface<Thrown> {
protected:
    void SetUp() override {
        HostTest::SetUp();
        useHostTablesDirectly();
        g_thrown = &GetParam();
    }
    // The type of what the case throws, thrown directly.
    static std::type_index thrownType() {
        try {
            g_thrown->thrower();
        } catch (const std::exception& thrown) {
            // typeid of the caught reference gives the dynamic type, so cases are compared by
            // their exact class and not merely as std::exception.
            return typeid(thrown);
        }
        // typeid(void) marks a thrower that returned without throwing.
        return typeid(void);
    }
};

// A table entry over qpdf raises the host error a qpdf failure stands for; the host's and the
// stand-in's own errors pass through it untouched.
TEST_P(QpdfFailures, AnOperationRaisesForQpdfsFailuresOnly) {
    auto operation = HOST_QPDF_ENTRY(throwingOperation);
    try {
        operation(1);
        ADD_FAILURE() << "nothing thrown";
    } catch (const std::exception& thrown) {
        // Cases with code 0 must leave the wrapper with the very type they threw.
        if (GetParam().code == 0) {
            EXPECT_EQ(std::type_index(typeid(thrown)), thrownType());
            return;
        }
        // Every other case must arrive as a HostRaise carrying the mapped code. If it does not,
        // what() is printed.
        const auto* raise = dynamic_cast<const host::HostRaise*>(&thrown);
        ASSERT_NE(raise, nullptr) << thrown.what();
        EXPECT_EQ(raise->code, GetParam().code);
    }
}

// A qpdf failure that runs through a plug-in, out of frames the plug-in pushed, ends only that
// procedure with the host's alert, like an uncaught raise; any other exception passes on.
TEST_P(QpdfFailures, ThePluginBoundaryEndsTheProcedureForQpdfsFailuresOnly) {
    static HostExceptionFrame pluginFrame;
    // raised receives the code that callIntoPlugin turned into an alert; it stays 0 when the
    // exception passes on.
    int32_t raised = 0;
    int answer = 0;
    try {
        answer = host::callIntoPlugin<int>(
            "reading at open", -1,
            [] {
                HostCorePushExceptionFrame(
                    &pluginFrame, +[](HostExceptionFrame*) {});
                g_thrown->thrower();
                return 1;
            },
            &raised);
    } catch (const std::exception& thrown) {
        // Only cases with code 0 may escape callIntoPlugin, and they must keep their exact type.
        EXPECT_EQ(GetParam().code, 0);
        EXPECT_EQ(std::type_index(typeid(thrown)), thrownType());
    }
    // Whether the exception ended the procedure or passed on, the frame the procedure pushed is
    // gone.
    EXPECT_EQ(host::exceptionFrames().depth(), 0u);
    EXPECT_EQ(raised, GetParam().code);
    if (GetParam().code == 0) {
        // An exception that passes on logs no alert.
        EXPECT_TRUE(host::alerts().log().empty());
        return;
    }
    EXPECT_EQ(answer, -1);
    ASSERT_EQ(host::alerts().log().size(), 1u);
    // The alert shows the error text of the mapped code.
    EXPECT_EQ(host::alerts().log()[0].text, host::errorText(GetParam().code));
}

// Each row runs as its own test, named after its name field.
INSTANTIATE_TEST_SUITE_P(Thrown, QpdfFailures, testing::ValuesIn(kThrown),
                         [](const testing::TestParamInfo<Thrown>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
