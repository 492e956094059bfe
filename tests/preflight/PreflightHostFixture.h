// Osmundel linked into the test binary and loaded into a fresh host, with the Windows drives
// and the fixture PDFs in a temporary folder of the test.
#pragma once

#include "HostTestFixture.h"
#include "Win32TempRoot.h"

#include "PluginStartup.h"
#include "PreflightSettings.h"
#include "PreflightTextTable.h"
#include "loader/PluginLoader.h"

#include <win32/StandInReset.h>

#include <memory>
#include <string>

class PreflightHostTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        win32::resetStandIn();
        root_ = std::make_unique<Win32TempRoot>();
        g_PreflightSettings = PreflightSettings{};
        const host::PluginRecord& r =
            loader_.loadLinked("Osmundel", PlugInMain, reinterpret_cast<HINSTANCE>(0x7100));
        ASSERT_TRUE(r.loaded) << r.refusal;
        loader_.start();
    }
    void TearDown() override {
        loader_.shutdown();
        root_.reset();
    }

    // The text table in a language: 0 Chinese, any other value English.
    void useLanguage(int language) {
        g_PreflightSettings.nLanguage = language;
        InitPreflightTexts();
    }
    std::string pathOf(const char* name) const { return (root_->folder() / name).string(); }

    std::unique_ptr<Win32TempRoot> root_;
    host::PluginLoader loader_;
};
