// The start-up protocol as the host drives it: PlugInMain, set-up, handshake, then
// import-and-register, init and unload.
#include "HostTestFixture.h"
#include "TestPlugin.h"

#include "core/Callbacks.h"
#include "core/Notifications.h"
#include "core/TableInstances.h"
#include "core/TableRegistry.h"
#include "loader/PluginLoader.h"
#include "view/Alerts.h"

namespace {

// Each test gets a fresh host and a never-loaded test plug-in from SkeletonTest. load() links
// PlugInMain under the name "test" with the instance handle 0x1000, which the tests later expect
// to find in gPluginInstance.
class StartupProtocol : public SkeletonTest {
protected:
    const host::PluginRecord& load() {
        return loader.loadLinked("test", PlugInMain, reinterpret_cast<HINSTANCE>(0x1000));
    }
    host::PluginLoader loader;
};

// PlugInMain answers the smaller of the host's version and 0x20000: 0x30000 gives 0x20000, and
// 0x10000 gives 0x10000. It returns 1 in all three cases, so the refusal of 0x10000 shows only
// when a loader set to that version runs the load.
TEST_F(StartupProtocol, AnswersTheSmallerHandshakeVersionAndSetUpRequiresTheCurrentOne) {
    struct Case {
        uint32_t hostVersion;
        uint32_t answered;
        bool loads;
    };
    for (const Case c : {Case{0x30000, 0x20000, true}, Case{0x20000, 0x20000, true},
                         Case{0x10000, 0x10000, false}}) {
        SCOPED_TRACE(c.hostVersion);
        // Cleared on every pass, because PlugInMain sets gPluginInstance and a load counts names;
        // otherwise a case would see the previous case's counts.
        resetTestPlugin();
        uint32_t answered = 0;
        HostSetupProc setup = nullptr;
        HostWindowsData data{0, reinterpret_cast<HINSTANCE>(0x2000)};
        EXPECT_EQ(PlugInMain(c.hostVersion, &answered, &setup, &data), 1);
        EXPECT_EQ(answered, c.answered);
        EXPECT_EQ(gPluginInstance, data.instance);

        // Each case gets its own loader, so the host version set here does not reach the fixture's
        // loader.
        host::PluginLoader versioned;
        versioned.setHostVersion(c.hostVersion);
        const host::PluginRecord& r = versioned.loadLinked("test", PlugInMain, nullptr);
        EXPECT_EQ(r.loaded, c.loads);
        EXPECT_EQ(testPluginSteps().names, c.loads ? 1 : 0);
    }
}

TEST_F(StartupProtocol, ImportsEveryTableAndHandsOverTheNameAndFourCallbacks) {
    const host::PluginRecord& r = load();
    ASSERT_TRUE(r.loaded) << r.refusal;
    EXPECT_EQ(r.extensionName, "TEST:SkeletonPlugin");
    EXPECT_NE(gExtensionId, 0u);
    EXPECT_EQ(gExtensionId, r.extensionId);
    EXPECT_EQ(gPluginInstance, reinterpret_cast<HINSTANCE>(0x1000));

    // The imported "Core" replaces the one given at set-up, with its own version.
    EXPECT_EQ(HostTables.core.table, &host::coreTable());
    EXPECT_EQ(HostTables.core.version, 0x50000u);
    EXPECT_EQ(HostTables.acroSupport.version, 0x80000u);
    // Listed in the same slot order as actual below: PDSysFont is expected at 0x40000, Win at
    // 0x50000 and every other slot at 0x60000.
    const HostTableSlot expected[] = {
        {&host::cosTable(), 0x60000},          {&host::pdModelTable(), 0x60000},
        {&host::pdfEditWriteTable(), 0x60000}, {&host::pdfEditReadTable(), 0x60000},
        {&host::pdSysFontTable(), 0x40000},    {&host::pagePDEContentTable(), 0x60000},
        {&host::acroViewTable(), 0x60000},     {&host::pdsWriteTable(), 0x60000},
        {&host::pdsReadTable(), 0x60000},      {&host::winTable(), 0x50000},
        {&host::asExtraTable(), 0x60000}};
    const HostTableSlot actual[] = {
        HostTables.cos,         HostTables.pdModel,   HostTables.pdfEditWrite,
        HostTables.pdfEditRead, HostTables.pdSysFont, HostTables.pagePDEContent,
        HostTables.acroView,    HostTables.pdsWrite,  HostTables.pdsRead,
        HostTables.win,         HostTables.asExtra};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(actual[i].table, expected[i].table) << i;
        EXPECT_EQ(actual[i].version, expected[i].version) << i;
    }

    // The four callbacks are distinct host callbacks owned by the plug-in.
    const HostCallback handed[] = {r.exportTables, r.importReplaceAndRegister, r.init, r.unload};
    // Each callback must be registered with the host, be owned by the id that set-up handed out,
    // and differ from every earlier one in the list.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(host::callbacks().isCallback(handed[i]));
        EXPECT_EQ(host::callbacks().owner(handed[i]), gExtensionId);
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(handed[i], handed[j]);
    }
    EXPECT_EQ(HostProcAs<HostPluginStepProc>(r.exportTables)(), 1);
}

TEST_F(StartupProtocol, RunsRegisterInitAppInitializedAndUnloadInOrder) {
    std::vector<std::string> order;
    // Static because the notification proc is a captureless lambda turned into a function pointer
    // by the unary plus, so it can reach order only through this pointer.
    static std::vector<std::string>* log = nullptr;
    log = &order;
    ASSERT_TRUE(load().loaded);
    // Set after load and before start so that it runs inside init; registering for app-initialized
    // there puts that notification after "init" in order.
    testPluginSteps().onInit = [] {
        log->push_back("init");
        HostAcroViewRegisterNotification(
            HostNotifyAppInitialized, 0,
            HostProcOf(+[](void*, void*) { log->push_back("app initialized"); }), nullptr);
    };
    loader.start();
    EXPECT_EQ(testPluginSteps().importReplaceAndRegister, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"init", "app initialized"}));
    EXPECT_EQ(testPluginSteps().unload, 0);
    // Called twice to show that a second shutdown does not run unload again: the count stays at 1.
    loader.shutdown();
    loader.shutdown();
    EXPECT_EQ(testPluginSteps().unload, 1);
}

// With PDSysFont gone, the import stops there. pdfEditRead, which comes before it, is filled;
// PDSysFont is written null with version 0; every later slot stays null; and names is never called
// because set-up already refused.
TEST_F(StartupProtocol, StopsAtTheFirstMissingTableAndLeavesTheLaterOnesEmpty) {
    host::tables().remove("PDSysFont");
    const host::PluginRecord& r = load();
    EXPECT_FALSE(r.loaded);
    EXPECT_NE(r.refusal.find("set-up refused"), std::string::npos);
    EXPECT_EQ(HostTables.pdfEditRead.table, &host::pdfEditReadTable());
    EXPECT_EQ(HostTables.pdSysFont.table, nullptr);
    EXPECT_EQ(HostTables.pdSysFont.version, 0u);
    for (const HostTableSlot& later :
         {HostTables.pagePDEContent, HostTables.acroView, HostTables.pdsWrite, HostTables.pdsRead,
          HostTables.win, HostTables.asExtra})
        EXPECT_EQ(later.table, nullptr);
    EXPECT_EQ(testPluginSteps().names, 0);
}

// AcroSupport offered only at 0x60000 refuses the load before any other table is imported: Core
// keeps the set-up table at 0x20000 instead of the imported 0x50000, and Cos stays null.
TEST_F(StartupProtocol, RefusesWithoutAcroSupportAtItsRequiredVersion) {
    host::tables().offer("AcroSupport", 0x60000);
    EXPECT_FALSE(load().loaded);
    EXPECT_EQ(HostTables.core.table, &host::coreTable()); // from set-up, never imported
    EXPECT_EQ(HostTables.core.version, 0x20000u);
    EXPECT_EQ(HostTables.cos.table, nullptr);
}

// Called directly with versions they do not accept, both answer 0 and leave the handshake data,
// the extension id, the Core slot and setup.handshake unwritten.
TEST_F(StartupProtocol, HandshakeAndSetUpRefuseOtherVersionsWithoutWritingAnything) {
    HandshakeData handshake{};
    EXPECT_EQ(PluginHandshake(0x10000, &handshake), 0);
    EXPECT_EQ(handshake.extensionName, HostNullAtom);
    EXPECT_EQ(handshake.init, nullptr);

    HostSetupData setup{0x10000, 7, &host::coreTable(), nullptr};
    EXPECT_EQ(PluginSetup(0x20000, &setup), 0);
    EXPECT_EQ(PluginSetup(0x30000, &setup), 0);
    EXPECT_EQ(gExtensionId, 0u);
    EXPECT_EQ(HostTables.core.table, nullptr);
    EXPECT_EQ(setup.handshake, nullptr);
}

// No frame of the plug-in catches the raise from onInit. Init answers false, the plug-in stays
// unstarted, and the host records exactly one HostError alert.
TEST_F(StartupProtocol, ARaiseNoPluginFrameCatchesEndsTheCallInTheHostAlert) {
    ASSERT_TRUE(load().loaded);
    testPluginSteps().onInit = [] { HostCoreAtomToString(0xFFFF); }; // unknown atom: raises
    loader.start();
    const auto& plugin = *loader.plugins().front();
    EXPECT_FALSE(plugin.started);
    EXPECT_EQ(plugin.refusal, "init answered false");
    ASSERT_EQ(host::alerts().log().size(), 1u);
    EXPECT_EQ(host::alerts().log()[0].kind, host::AlertRecord::HostError);
    EXPECT_EQ(host::alerts().log()[0].text, "Bad parameter.");
}

} // namespace
