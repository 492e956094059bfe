// Guarded host calls: a raise inside the body resumes the block, which pops its frame before
// its handler reads the code; values changed in the body survive the resume.
#include "GuardedHostCall.h"
#include "HostTestFixture.h"
#include "TestPlugin.h"

#include "core/Errors.h"
#include "core/ExceptionFrames.h"
#include "core/FaultInjection.h"
#include "core/TableInstances.h"
#include "view/Alerts.h"

namespace {

// Every test in this suite runs with the host tables set up.
class GuardedCall : public SkeletonTest {
protected:
    void SetUp() override {
        SkeletonTest::SetUp();
        withTables();
    }
};

TEST_F(GuardedCall, HandlerRunsAfterThePopWithTheCodeAndSeesValuesChangedInTheBody) {
    // Only the second call raises, so the body gets past its first call and stops in the second.
    host::faults().raiseAt("HostCoreGetConfiguration", 2, host::WrongObjectType);
    int reached = 0;
    size_t depthInBody = 0;
    // Starts at 99 so that a handler that never ran would show.
    size_t depthInHandler = 99;
    int32_t code = 0;
    const bool ok = GuardedHostCall(
        [&] {
            depthInBody = host::exceptionFrames().depth();
            reached = 1;
            HostCoreGetConfiguration(HostCoreAtomFromString("CanEdit"));
            reached = 2;
            HostCoreGetConfiguration(HostCoreAtomFromString("CanEdit")); // raises
            reached = 3;
        },
        [&](int32_t c) {
            code = c;
            depthInHandler = host::exceptionFrames().depth();
        });
    // The frame pushed for the body (depth 1 there) is popped before the handler runs, which sees
    // depth 0. reached is 2 because the change the body made before the raise is kept.
    EXPECT_FALSE(ok);
    EXPECT_EQ(reached, 2);
    EXPECT_EQ(depthInBody, 1u);
    EXPECT_EQ(depthInHandler, 0u);
    EXPECT_EQ(code, host::WrongObjectType);
    // The host's current code is still the raised one after the block has ended.
    EXPECT_EQ(HostCoreGetExceptionCode(), host::WrongObjectType); // still readable afterwards
}

// Without a raise, the result is true, the handler is never called and the frame is popped.
TEST_F(GuardedCall, NormalWayOutPopsTheFrameAndSkipsTheHandler) {
    bool handled = false;
    EXPECT_TRUE(
        GuardedHostCall([] { HostCoreAtomFromString("x"); }, [&](int32_t) { handled = true; }));
    EXPECT_FALSE(handled);
    EXPECT_EQ(host::exceptionFrames().depth(), 0u);
}

// The inner block catches code 2 from HostCoreAtomToString(0xFFFF) and returns false. The outer
// frame is still in place (depth 1), its handler never runs, and it returns true.
TEST_F(GuardedCall, TheInnermostBlockCatchesAndTheOuterOneCarriesOn) {
    std::vector<std::string> events;
    const bool outer = GuardedHostCall(
        [&] {
            const bool inner =
                GuardedHostCall([&] { HostCoreAtomToString(0xFFFF); },
                                [&](int32_t c) { events.push_back("inner " + std::to_string(c)); });
            events.push_back(inner ? "inner ok" : "inner raised");
            EXPECT_EQ(host::exceptionFrames().depth(), 1u);
        },
        [&](int32_t) { events.push_back("outer"); });
    EXPECT_TRUE(outer);
    EXPECT_EQ(events, (std::vector<std::string>{"inner 2", "inner raised"}));
}

// The inner handler runs after the inner frame is popped, so its own raise, BadParameter, lands in
// the outer frame's handler. Both frames are gone afterwards.
TEST_F(GuardedCall, ARaiseInTheHandlerReachesTheEnclosingFrame) {
    int32_t outerCode = 0;
    GuardedHostCall(
        [&] {
            GuardedHostCall([] { HostCoreAtomToString(0xFFFF); },
                            [](int32_t) { HostAcroSupportGetErrorText(1, nullptr, 0); });
        },
        [&](int32_t c) { outerCode = c; });
    EXPECT_EQ(outerCode, host::BadParameter);
    EXPECT_EQ(host::exceptionFrames().depth(), 0u);
}

TEST_F(GuardedCall, WithAlertShowsTheHostsTextForTheCode) {
    // The first call raises FileError, and the alert is a note carrying the host's text for that
    // code.
    host::faults().raiseAt("HostCoreAtomFromString", 1, host::FileError);
    EXPECT_FALSE(GuardedHostCallWithAlert([] { HostCoreAtomFromString("x"); }));
    ASSERT_EQ(host::alerts().log().size(), 1u);
    EXPECT_EQ(host::alerts().log()[0].kind, host::AlertRecord::Note);
    EXPECT_EQ(host::alerts().log()[0].text, "File error.");
}

} // namespace
