// A plug-in linked into the test binary and loaded into a fresh host, with the Windows drives
// and the files a test writes in a temporary folder of the test. Each plug-in's fixture derives
// from it; the test binary links exactly one plug-in, whose PlugInMain this loads.
#pragma once

#include "HostTestFixture.h"
#include "UnhandledMessageCheck.h"
#include "Win32TempRoot.h"

#include "PluginStartup.h"
#include "loader/PluginLoader.h"

#include <win32/StandInReset.h>

#include <cstdint>
#include <memory>
#include <string>

class PluginHostTest : public HostTest {
protected:
    // label names the linked plug-in in the loader's records; instance is its module handle.
    PluginHostTest(const char* label, uintptr_t instance) : label_(label), instance_(instance) {}

    void SetUp() override {
        HostTest::SetUp();
        win32::resetStandIn();
        root_ = std::make_unique<Win32TempRoot>();
        beforeLoad();
        const host::PluginRecord& r =
            loader_.loadLinked(label_, PlugInMain, reinterpret_cast<HINSTANCE>(instance_));
        ASSERT_TRUE(r.loaded) << r.refusal;
        loader_.start();
    }
    void TearDown() override {
        loader_.shutdown();
        expectEveryControlMessageHandled();
        root_.reset();
    }

    // Runs after the root exists and before the plug-in loads (settings files, the registry,
    // the host's menus).
    virtual void beforeLoad() {}

    // Where a file of the test's folder lives.
    std::string pathOf(const char* name) const { return (root_->folder() / name).string(); }

    std::unique_ptr<Win32TempRoot> root_;
    host::PluginLoader loader_;

private:
    const char* label_;
    uintptr_t instance_;
};
