// Tarnwick loaded into a fresh host, with the Windows drives in a temporary folder of the test
// and the PDFs it opens written there.
#pragma once

#include "HostTestFixture.h"
#include "UnhandledMessageCheck.h"
#include "Win32TempRoot.h"

#include "Fixtures.h"
#include "HideDialogsAroundHostEntry.h"
#include "PluginStartup.h"
#include "loader/PluginLoader.h"
#include "view/DocViews.h"

#include <win32/StandInReset.h>

#include <memory>
#include <string>

class TrapHostTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        win32::resetStandIn();
        // The host was reset, replaced entries included: the plug-in starts as never loaded.
        g_cbHideDialogsAroundHostEntry = nullptr;
        root_ = std::make_unique<Win32TempRoot>();
        beforeLoad();
        const host::PluginRecord& r =
            loader_.loadLinked("Tarnwick", PlugInMain, reinterpret_cast<HINSTANCE>(0x7000));
        ASSERT_TRUE(r.loaded) << r.refusal;
        loader_.start();
    }
    void TearDown() override {
        loader_.shutdown();
        expectEveryControlMessageHandled();
        root_.reset();
    }
    // Runs after the root exists and before the plug-in loads (settings files to read).
    virtual void beforeLoad() {}

    std::string richPdf(const char* name = "rich.pdf") {
        const std::string path = (root_->folder() / name).string();
        fixtures::writeRichPages(path);
        return path;
    }
    std::string textPdf(int pages, const char* name) {
        const std::string path = (root_->folder() / name).string();
        fixtures::writeTextPages(path, pages);
        return path;
    }

    std::unique_ptr<Win32TempRoot> root_;
    host::PluginLoader loader_;
};
