// A plug-in linked into the test binary: the skeleton with entry points the tests control.
#pragma once

#include "HostTestFixture.h"
#include "PluginStartup.h"

#include <functional>

struct TestPluginSteps {
    int names = 0;
    int importReplaceAndRegister = 0;
    int init = 0;
    int unload = 0;
    std::function<void()> onInit; // runs inside init
};

TestPluginSteps& testPluginSteps();
// Back to a plug-in that has never been loaded.
void resetTestPlugin();

// A fresh host and a test plug-in that has never been loaded. withTables gives the plug-in the
// host's Core, AcroSupport and AcroView tables directly, as a finished set-up would.
class SkeletonTest : public HostTest {
protected:
    void SetUp() override;
    void withTables();
};
