// Brevolt loaded into a fresh host, with the Windows drives in a temporary folder of the test
// and the PDFs it opens written there.
#pragma once

#include "HostTestFixture.h"
#include "UnhandledMessageCheck.h"
#include "Win32TempRoot.h"

#include "ContentFixtures.h"
#include "Fixtures.h"
#include "PluginStartup.h"
#include "PreflightFixtures.h"
#include "ScreenDocData.h"
#include "ScreenFixtures.h"
#include "ScreenServerTables.h"
#include "ServerIniText.h"
#include "loader/PluginLoader.h"
#include "view/DocViews.h"

#include <win32/StandInReset.h>

#include <memory>
#include <string>

class ScreenHostTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        win32::resetStandIn();
        root_ = std::make_unique<Win32TempRoot>();
        beforeLoad();
        const host::PluginRecord& r =
            loader_.loadLinked("Brevolt", PlugInMain, reinterpret_cast<HINSTANCE>(0x7100));
        ASSERT_TRUE(r.loaded) << r.refusal;
        loader_.start();
    }
    void TearDown() override {
        ClearScreenTables();
        // Documents close while the plug-in follows them, so that their data is freed.
        host::docViews().closeAll();
        loader_.shutdown();
        // What a test left behind after unloading must not meet the next test's documents.
        for (auto& [view, data] : g_ScreenDocDataMap) {
            FreeScreenDocData(data);
            delete data;
        }
        g_ScreenDocDataMap.clear();
        expectEveryControlMessageHandled();
        root_.reset();
    }

    // Host settings the plug-in must find when it starts.
    virtual void beforeLoad() {}

    // The dot types and curves of the fake server's "screen.ini".
    void loadServerTables() {
        ClearScreenTables();
        root_->writeFile(kServerIni, ServerIniText(1));
        LoadScreenTablesFrom(kServerIni);
    }
    std::string textPdf(int pages, const char* name = "text.pdf") {
        const std::string path = (root_->folder() / name).string();
        fixtures::writeTextPages(path, pages);
        return path;
    }
    // The page of elements painting with spot colorants (ScreenFixtures.h).
    std::string colorantPdf(const char* name = "colorants.pdf") {
        const std::string path = (root_->folder() / name).string();
        fixtures::writeColorantPage(path);
        return path;
    }
    // The page of forms drawing themselves (PreflightFixtures.h).
    std::string formCyclesPdf(const char* name = "cycles.pdf") {
        const std::string path = (root_->folder() / name).string();
        fixtures::writePreflightDocument(path, fixtures::formCycles());
        return path;
    }
    std::string contentPdf(const std::vector<fixtures::ContentPage>& pages,
                           const char* name = "content.pdf") {
        const std::string path = (root_->folder() / name).string();
        fixtures::writeContentPages(path, pages);
        return path;
    }

    std::unique_ptr<Win32TempRoot> root_;
    host::PluginLoader loader_;
};
