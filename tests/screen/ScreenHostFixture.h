// Brevolt loaded into a fresh host, with the Windows drives in a temporary folder of the test
// and the PDFs it opens written there.
#pragma once

#include "PluginHostFixture.h"

#include "ContentFixtures.h"
#include "Fixtures.h"
#include "PreflightFixtures.h"
#include "ScreenDocData.h"
#include "ScreenFixtures.h"
#include "ScreenServerTables.h"
#include "ServerIniText.h"
#include "view/DocViews.h"

#include <string>
#include <vector>

class ScreenHostTest : public PluginHostTest {
protected:
    ScreenHostTest() : PluginHostTest("Brevolt", 0x7100) {}

    void TearDown() override {
        ClearScreenTables();
        // Documents close while the plug-in follows them, so that their data is freed.
        host::docViews().closeAll();
        PluginHostTest::TearDown();
        // What a test left behind after unloading must not meet the next test's documents.
        for (auto& [view, data] : g_ScreenDocDataMap) {
            FreeScreenDocData(data);
            delete data;
        }
        g_ScreenDocDataMap.clear();
    }

    // The dot types and curves of the fake server's "screen.ini".
    void loadServerTables() {
        ClearScreenTables();
        root_->writeFile(kServerIni, ServerIniText(1));
        LoadScreenTablesFrom(kServerIni);
    }
    std::string textPdf(int pages, const char* name = "text.pdf") {
        const std::string path = pathOf(name);
        fixtures::writeTextPages(path, pages);
        return path;
    }
    // The page of elements painting with spot colorants (ScreenFixtures.h).
    std::string colorantPdf(const char* name = "colorants.pdf") {
        const std::string path = pathOf(name);
        fixtures::writeColorantPage(path);
        return path;
    }
    // The page of forms drawing themselves (PreflightFixtures.h).
    std::string formCyclesPdf(const char* name = "cycles.pdf") {
        const std::string path = pathOf(name);
        fixtures::writePreflightDocument(path, fixtures::formCycles());
        return path;
    }
    std::string contentPdf(const std::vector<fixtures::ContentPage>& pages,
                           const char* name = "content.pdf") {
        const std::string path = pathOf(name);
        fixtures::writeContentPages(path, pages);
        return path;
    }
};
