// Osmundel linked into the test binary and loaded into a fresh host, with the Windows drives
// and the fixture PDFs in a temporary folder of the test.
#pragma once

#include "PluginHostFixture.h"

#include "CPFMainDlg.h"
#include "PreflightFixtures.h"
#include "PreflightSettings.h"
#include "PreflightTextTable.h"
#include "document/Document.h"
#include "document/Pages.h"
#include "view/DocViews.h"

#include <string>

class PreflightHostTest : public PluginHostTest {
protected:
    PreflightHostTest() : PluginHostTest("Osmundel", 0x7100) {}

    void SetUp() override {
        g_PreflightSettings = PreflightSettings{};
        PluginHostTest::SetUp();
    }

    // The text table in a language: 0 Chinese, any other value English.
    void useLanguage(int language) {
        g_PreflightSettings.nLanguage = language;
        InitPreflightTexts();
    }

    // Writes the document into the test's folder and opens it in the host.
    host::DocView& open(const fixtures::PreflightDocument& document, const char* name = "pf.pdf") {
        const std::string path = pathOf(name);
        fixtures::writePreflightDocument(path, document);
        return host::docViews().open(path);
    }
    // A document of one page whose results hold the given "Errors" entries.
    host::DocView& openErrors(const std::string& errors, const char* name = "errors.pdf") {
        return open({{{"<< /Errors << " + errors + " >> >>", false, "0 0 1 1 re f\n"}}, {}}, name);
    }
    // Pages of the document with an acquisition still open.
    static int openPageAcquisitions(host::DocView& view) {
        int open = 0;
        host::Pages& pages = view.document().pages();
        for (int i = 0; i < pages.count(); ++i)
            open += pages.at(i).openAcquisitions();
        return open;
    }
};
