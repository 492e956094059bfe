/*
 * Supplies the test plug-in's four entry points, each counting its calls in one static
 * TestPluginSteps; init also runs the test's onInit hook. resetTestPlugin clears those counts and
 * the plug-in's globals, and SkeletonTest::SetUp calls it after the host's set-up. withTables then
 * fills the Core, AcroSupport and AcroView slots directly.
 */
#include "TestPlugin.h"

#include "core/TableInstances.h"

namespace {

HostAtom TestNames() {
    ++testPluginSteps().names;
    return HostCoreAtomFromString("TEST:SkeletonPlugin");
}

HostBool TestImportReplaceAndRegister() {
    ++testPluginSteps().importReplaceAndRegister;
    return 1;
}

HostBool TestInit() {
    ++testPluginSteps().init;
    if (testPluginSteps().onInit)
        testPluginSteps().onInit();
    return 1;
}

HostBool TestUnload() {
    ++testPluginSteps().unload;
    return 1;
}

} // namespace

const PluginEntryPoints gPluginEntryPoints = {TestNames, TestImportReplaceAndRegister, TestInit,
                                              TestUnload};

TestPluginSteps& testPluginSteps() {
    static TestPluginSteps steps;
    return steps;
}

void resetTestPlugin() {
    testPluginSteps() = {};
    HostTables = {};
    gExtensionId = 0;
    gPluginInstance = nullptr;
}

void SkeletonTest::SetUp() {
    HostTest::SetUp();
    resetTestPlugin();
}

void SkeletonTest::withTables() {
    HostTables.core = {&host::coreTable(), 0x50000};
    HostTables.acroSupport = {&host::acroSupportTable(), 0x80000};
    HostTables.acroView = {&host::acroViewTable(), 0x60000};
}
