// Brevolt in the host with its menus, toolbar and tools, the operator using its commands and
// noting the dialogs they open.
#pragma once

#include "FakeScreenServer.h"
#include "ScreenHostFixture.h"

#include "AddToGroupIds.h"
#include "CAboutKelvostDlg.h"
#include "ManagerDialogIds.h"
#include "ScreenCommandGate.h"
#include "ScreenDialogIds.h"
#include "ScreenServerLink.h"

#include "view/Menus.h"
#include "view/Toolbars.h"
#include "view/Tools.h"

#include <win32/MessageBoxLog.h>
#include <win32/Operator.h>
#include <win32/OperatorQueue.h>

#include <string>
#include <utility>
#include <vector>

// A dialog a command opened: its name and the splash flag while it was open.
struct DialogMet {
    std::string dialog;
    bool splashShown;
};

inline std::vector<DialogMet> g_DialogsMet;

inline constexpr char kSplash[] = "splash"; // the about box closing itself
inline constexpr char kAbout[] = "about";   // the about box staying until clicked
inline constexpr char kManager[] = "manager";
inline constexpr char kPreference[] = "preference";
inline constexpr char kObjectOrGroup[] = "object or group";
inline constexpr char kAddToGroup[] = "add to group";
inline constexpr char kProperties[] = "properties";

// The templates of the object-or-group dialog and the properties viewer.
int ObjectOrGroupTemplate();
int ObjectsAttributeTemplate();

using CloseAction = std::unique_ptr<win32::OperatorAction> (*)(win32::Target);

// The template of the named dialog, and how the operator closes it (null: it closes itself).
inline std::pair<int, CloseAction> dialogOf(const std::string& dialog) {
    const CloseAction closeBox = win32::op::closeBox;
    if (dialog == kSplash)
        return {IDD_ABOUT_KELVOST, nullptr};
    if (dialog == kAbout)
        return {IDD_ABOUT_KELVOST, win32::op::click};
    if (dialog == kManager)
        return {IDD_KELVOST_MANAGER, closeBox};
    if (dialog == kPreference)
        return {IDD_KELVOST_PREFERENCE, closeBox};
    if (dialog == kObjectOrGroup)
        return {ObjectOrGroupTemplate(), closeBox};
    if (dialog == kAddToGroup)
        return {IDD_ADD_TO_GROUP, closeBox};
    return {ObjectsAttributeTemplate(), closeBox};
}

class CommandsTest : public ScreenHostTest {
protected:
    void SetUp() override {
        ScreenHostTest::SetUp();
        win32::clock::useVirtual();
        g_DialogsMet.clear();
        g_bSplashShown = false;
        g_bServerConnected = false;
    }
    void TearDown() override {
        EXPECT_EQ(win32::operatorQueue().size(), 0u) << "actions left in the queue";
        win32::operatorQueue().clear();
        g_bSplashShown = false;
        g_bServerConnected = false;
        win32::clearProgramFakes();
        ScreenHostTest::TearDown();
    }

    // The operator expects the dialogs in this order: each is noted while open, then closed the
    // way a person would (the splash closes itself). A dialog that does not open leaves its
    // actions in the queue; one not expected meets an action meant for another window.
    static void expectDialogs(const std::vector<const char*>& dialogs) {
        for (const char* dialog : dialogs) {
            const auto [id, close] = dialogOf(dialog);
            win32::operatorQueue().push(
                win32::op::look(win32::Target::dialog(id), [dialog = std::string(dialog)](HWND) {
                    g_DialogsMet.push_back({dialog, g_bSplashShown});
                }));
            if (close)
                win32::operatorQueue().push(close(win32::Target::dialog(id)));
        }
    }
    static std::vector<std::string> dialogsMet() {
        std::vector<std::string> names;
        for (const DialogMet& met : g_DialogsMet)
            names.push_back(met.dialog);
        return names;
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
