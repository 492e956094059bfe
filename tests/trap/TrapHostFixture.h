// Tarnwick loaded into a fresh host, with the Windows drives in a temporary folder of the test
// and the PDFs it opens written there.
#pragma once

#include "PluginHostFixture.h"

#include "Fixtures.h"
#include "HideDialogsAroundHostEntry.h"
#include "view/DocViews.h"

#include <string>

class TrapHostTest : public PluginHostTest {
protected:
    TrapHostTest() : PluginHostTest("Tarnwick", 0x7000) {}

    void SetUp() override {
        // The host is reset, replaced entries included: the plug-in starts as never loaded.
        g_cbHideDialogsAroundHostEntry = nullptr;
        PluginHostTest::SetUp();
    }

    std::string richPdf(const char* name = "rich.pdf") {
        const std::string path = pathOf(name);
        fixtures::writeRichPages(path);
        return path;
    }
    std::string textPdf(int pages, const char* name) {
        const std::string path = pathOf(name);
        fixtures::writeTextPages(path, pages);
        return path;
    }
};
