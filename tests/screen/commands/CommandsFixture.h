// Brevolt in the host with its menus, toolbar and tools, the operator using its commands. The
// steps other parts of the plug-in provide (scan, about box, dialogs) are recorded here.
#pragma once

#include "FakeScreenServer.h"
#include "ScreenHostFixture.h"

#include "ScreenCommandGate.h"
#include "ScreenCommandSeams.h"
#include "ScreenServerLink.h"

#include "view/Menus.h"
#include "view/Toolbars.h"
#include "view/Tools.h"

#include <win32/MessageBoxLog.h>
#include <win32/OperatorQueue.h>

#include <string>
#include <vector>

// A step reached: its name, the view it was given, and the splash flag while it ran.
struct SeamCall {
    std::string step;
    HostDocView view;
    bool splashShown;
};

inline std::vector<SeamCall> g_SeamCalls;

template <const char* Step> void RecordViewStep(HostDocView view) {
    g_SeamCalls.push_back({Step, view, g_bSplashShown});
}

inline constexpr char kScan[] = "scan";
inline constexpr char kAbout[] = "about";
inline constexpr char kManager[] = "manager";
inline constexpr char kPreference[] = "preference";
inline constexpr char kObjectOrGroup[] = "object or group";
inline constexpr char kAddToGroup[] = "add to group";
inline constexpr char kProperties[] = "properties";

class CommandsTest : public ScreenHostTest {
protected:
    void SetUp() override {
        ScreenHostTest::SetUp();
        win32::clock::useVirtual();
        g_SeamCalls.clear();
        g_bSplashShown = false;
        g_bServerConnected = false;
    }
    void TearDown() override {
        EXPECT_EQ(win32::operatorQueue().size(), 0u) << "actions left in the queue";
        for (auto* seam : {&g_pfnScanDocumentScreens, &g_pfnShowKelvostManagerDlg,
                           &g_pfnShowKelvostPreferenceDlg, &g_pfnShowObjectOrGroupDlg,
                           &g_pfnShowAddToGoupDlg, &g_pfnShowObjectsAttributeDlg})
            *seam = nullptr;
        g_pfnShowAboutKelvostDlg = nullptr;
        g_bSplashShown = false;
        g_bServerConnected = false;
        win32::clearProgramFakes();
        ScreenHostTest::TearDown();
    }

    // Every step recorded.
    void fillSeams() {
        g_pfnScanDocumentScreens = RecordViewStep<kScan>;
        g_pfnShowAboutKelvostDlg = [] { RecordViewStep<kAbout>(nullptr); };
        g_pfnShowKelvostManagerDlg = RecordViewStep<kManager>;
        g_pfnShowKelvostPreferenceDlg = RecordViewStep<kPreference>;
        g_pfnShowObjectOrGroupDlg = RecordViewStep<kObjectOrGroup>;
        g_pfnShowAddToGoupDlg = RecordViewStep<kAddToGroup>;
        g_pfnShowObjectsAttributeDlg = RecordViewStep<kProperties>;
    }
    std::vector<std::string> stepsTaken() {
        std::vector<std::string> steps;
        for (const SeamCall& call : g_SeamCalls)
            steps.push_back(call.step);
        return steps;
    }

    void installServer(int status) { InstallFakeServer(root_.get(), status, 1000); }
    size_t serverStarts() { return win32::processLog().size(); }
    void expectConnectFailure() {
        win32::operatorQueue().push(win32::answerMessageBox(
            IDOK,
            std::string("Cannot connect to Stelvar server, please make sure the server is "
                        "running!"),
            std::string("Note")));
    }

    // A pick of the first element of the first page, put straight into the selection.
    static void pickFirstElement(HostDocView view) {
        FindScreenDocData(view)->pSelection->push_back(new SelectedObject{0, {0, 0}, {}});
    }
    static void addEntry(HostDocView view, const char* name, int isGroup) {
        ObjectGroupEntry entry;
        entry.strName = name;
        entry.bIsGroup = isGroup;
        FindScreenDocData(view)->pObjectList->AddEntry(entry);
    }

    host::MenuItem* item(const char* name) { return host::menus().findItem(name); }
    host::ToolBar* toolbar() { return host::toolbars().findByName("Halvorn Dovrane"); }
    host::ToolButton* button(const char* name) {
        return toolbar() == nullptr
                   ? nullptr
                   : host::toolbars().buttonByName(toolbar(), HostCoreAtomFromString(name));
    }
    std::string activeTool() {
        return HostCoreAtomToString(host::Tools::typeOf(HostAcroViewGetActiveTool()));
    }
};
