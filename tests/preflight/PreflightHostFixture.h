// Osmundel linked into the test binary and loaded into a fresh host, with the Windows drives
// and the fixture PDFs in a temporary folder of the test.
#pragma once

#include "HostTestFixture.h"
#include "UnhandledMessageCheck.h"
#include "Win32TempRoot.h"

#include "CPFMainDlg.h"
#include "PluginStartup.h"
#include "PreflightFixtures.h"
#include "PreflightSettings.h"
#include "PreflightTextTable.h"
#include "document/Document.h"
#include "loader/PluginLoader.h"
#include "pdmodel/Pages.h"
#include "view/DocViews.h"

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
        beforeStart();
        const host::PluginRecord& r =
            loader_.loadLinked("Osmundel", PlugInMain, reinterpret_cast<HINSTANCE>(0x7100));
        ASSERT_TRUE(r.loaded) << r.refusal;
        loader_.start();
    }
    void TearDown() override {
        loader_.shutdown();
        expectEveryControlMessageHandled();
        root_.reset();
    }

    // What a test prepares before the plug-in loads (the registry, the host's menus).
    virtual void beforeStart() {}

    // The text table in a language: 0 Chinese, any other value English.
    void useLanguage(int language) {
        g_PreflightSettings.nLanguage = language;
        InitPreflightTexts();
    }
    std::string pathOf(const char* name) const { return (root_->folder() / name).string(); }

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

    std::unique_ptr<Win32TempRoot> root_;
    host::PluginLoader loader_;
};
