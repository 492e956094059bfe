// The trap preferences dialog as the operator uses it: the default parameter set and its
// folder, the spot policy and global-zone box applied to the open documents, the display
// colours and the zone fill, and what OK, Cancel and the keys do to the preferences.
#include "DialogProbe.h"
#include "TrapHostFixture.h"

#include "CTrapPrefersDlg.h"
#include "DocTrapData.h"
#include "InkAndPreferencesIds.h"
#include "TrapNameTables.h"
#include "TrapPreferences.h"

#include "document/Document.h"
#include "view/DocViews.h"
#include "view/OperatorAnswers.h"

#include <win32/ColourDialogLog.h>
#include <win32/GdiLog.h>
#include <win32/ResourceTables.h>
#include <win32/WindowState.h>

#include <algorithm>
#include <string>
#include <vector>

namespace op = win32::op;

namespace {

using Answer = host::OperatorAnswer;

class TrapPreferencesTest : public TrapHostTest {
protected:
    void then(std::unique_ptr<win32::OperatorAction> action) {
        win32::operatorQueue().push(std::move(action));
    }
    // look() wraps the check in a probe that runs while the modal dialog is up. The lambdas
    // capture locals by reference, so those locals must outlive the run() that performs the probe.
    void look(std::function<void()> check) { then(probe(dialog, std::move(check))); }
    void click(int id) { then(op::click(dialog.control(id))); }
    void choose(int id, const std::string& text) { then(op::choose(dialog.control(id), text)); }
    // Runs the command with the queued actions; the last one must end the dialog.
    void run() {
        // With no open view, the command gets a null document. The unload test relies on this and
        // asserts that no view is active.
        host::DocView* active = host::docViews().active();
        ShowTrapPreferencesDlg(
            active == nullptr ? nullptr : HostAcroViewDocViewGetDocument(active->handle()));
        // Once the command returns, the dialog window must be gone. A queue whose last action does
        // not close it fails here.
        EXPECT_EQ(win32::findDialog(dialog), nullptr);
    }

    HWND item(int id) { return win32::findTarget(dialog.control(id)); }
    // Reads at most 511 characters of the control's text; longer text is cut.
    std::string text(int id) {
        char buffer[512] = "";
        GetWindowTextA(item(id), buffer, sizeof buffer);
        return buffer;
    }
    // The default-parameter entries after "Initial", sorted: the file system's order is its own.
    std::vector<std::string> listedFiles() {
        std::vector<std::string> files;
        HWND combo = item(IDC_DEFAULT_PARAM);
        // Entry 0 must read "Initial", and every later entry is collected as a file. The cases
        // never expect notes.txt, so only the .etp files are listed.
        const auto count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char entry[MAX_PATH] = "";
            SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(entry));
            if (i == 0)
                EXPECT_STREQ(entry, "Initial");
            else
                files.emplace_back(entry);
        }
        std::sort(files.begin(), files.end());
        return files;
    }
    // Every set file gets the same one-section body. The tests care only about the names the
    // dialog lists.
    void writeSets(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            root_->writeFile(("C:\\Sets\\" + name).c_str(), "[TrapRules]\r\n");
    }
    // Bit 1 of the document flags is the bit the tests clear with clearFlags(1) before acting. It
    // counts as "modified".
    static bool modified(host::DocView& view) { return (view.document().flags() & 1) != 0; }

    const win32::Target dialog = win32::Target::dialog(IDD_TRAP_PREFERENCES);
};

// A folder with or without a trailing backslash lists the same files. A stale default falls back
// to a listed file. A missing or empty folder keeps "Initial".
TEST_F(TrapPreferencesTest, TheDefaultParameterListOffersTheFolderFilesAndKeepsAValidChoice) {
    struct Case {
        const char* folder;
        const char* defaultParam;
        std::vector<std::string> files;
        const char* chosen;
    };
    const Case cases[] = {
        {"C:\\Sets", "b.etp", {"a.etp", "b.etp"}, "b.etp"},
        {"C:\\Sets\\", "Initial", {"a.etp", "b.etp"}, "Initial"},
        // A set that is not in the folder gives way to the first file listed.
        {"C:\\Sets", "gone.etp", {"a.etp", "b.etp"}, nullptr},
        {"", "gone.etp", {}, "Initial"},
        {"C:\\Empty", "gone.etp", {}, "Initial"},
    };
    writeSets({"a.etp", "b.etp", "notes.txt"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder + std::string(" ") + c.defaultParam);
        // The globals are set before the dialog opens, because the dialog reads them when it
        // starts.
        g_TrapPrefs.strParamFolder = c.folder;
        g_TrapPrefs.strDefaultParam = c.defaultParam;
        // The probe records the displayed choice. The check after OK can then prove that OK stores
        // exactly what was shown.
        std::string shown;
        look([&] {
            EXPECT_EQ(listedFiles(), c.files);
            EXPECT_EQ(text(IDC_PARAM_FOLDER), c.folder);
            shown = text(IDC_DEFAULT_PARAM);
            char first[MAX_PATH] = "";
            // Combo entry 1 is the first file in the combo's own order, not the sorted one. The
            // stale-default case therefore gives nullptr rather than naming a file.
            SendMessageA(item(IDC_DEFAULT_PARAM), CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(first));
            EXPECT_EQ(shown, c.chosen ? std::string(c.chosen) : std::string(first));
        });
        click(IDOK);
        run();
        EXPECT_EQ(std::string(g_TrapPrefs.strDefaultParam), shown);
        EXPECT_EQ(std::string(g_TrapPrefs.strParamFolder), c.folder);
    }
}

// For each case, a cancelled folder chooser leaves the list empty and the folder blank, and a
// chosen folder fills both. The spot policy picked before Browse survives either way. Cancel then
// leaves the stored folder blank.
TEST_F(TrapPreferencesTest, BrowseRefillsTheListAndKeepsWhatWasAlreadyChosen) {
    writeSets({"a.etp"});
    struct Case {
        bool chosen;
        std::vector<std::string> files;
        const char* folder;
    };
    for (const Case& c : {Case{false, {}, ""}, Case{true, {"a.etp"}, "C:\\Sets"}}) {
        SCOPED_TRACE(c.folder);
        g_TrapPrefs.strParamFolder = "";
        choose(IDC_SPOT_POLICY, "Remove");
        click(IDC_BROWSE_FOLDER);
        // The chooser's answer goes to the host's own answer queue, not the dialog action queue.
        // It waits there until the queued Browse click opens the chooser.
        host::operatorAnswers().queue(c.chosen ? Answer::chosen(Answer::ChooseFolder, "C:\\Sets")
                                               : Answer::cancelled(Answer::ChooseFolder));
        look([&] {
            EXPECT_EQ(listedFiles(), c.files);
            EXPECT_EQ(text(IDC_PARAM_FOLDER), c.folder);
            EXPECT_EQ(text(IDC_SPOT_POLICY), "Remove");
        });
        click(IDCANCEL);
        run();
        EXPECT_EQ(std::string(g_TrapPrefs.strParamFolder), "");
    }
    // A folder typed into the edit is taken on OK without refilling the list.
    then(op::replaceText(dialog.control(IDC_PARAM_FOLDER), "C:\\Sets"));
    look([&] { EXPECT_EQ(listedFiles(), std::vector<std::string>{}); });
    click(IDOK);
    run();
    EXPECT_EQ(std::string(g_TrapPrefs.strParamFolder), "C:\\Sets");
}

// Each swatch is checked in turn: hovering shows the hand cursor, a cancelled colour dialog is
// ignored, and an answered one repaints the swatch and is stored on OK. No document is touched.
TEST_F(TrapPreferencesTest, ASwatchTakesTheChosenColourAndOnlyTheColourChanges) {
    struct Case {
        int id;
        uint32_t TrapPreferences::*field;
    };
    const Case cases[] = {{IDC_GLOBAL_ZONE_COLOR, &TrapPreferences::GlobalZoneColor},
                          {IDC_ZONE_COLOR, &TrapPreferences::ZoneColor},
                          {IDC_HIGHLIGHTS_COLOR, &TrapPreferences::HighlightsColor}};
    host::DocView& view = host::docViews().open(richPdf());
    DocTrapData& data = *FindDocTrapData(view.handle());
    data.pZones->BuildGlobalZones();
    data.pZones->SetGlobalZonesAdded(1);
    // The marker in zone 1-0's first corner shows whether the global zones were rebuilt. A rebuild
    // would overwrite it.
    const HostFixed marker = 12345;
    data.pZones->GetZone(1, 0)->quad[0] = marker;
    view.document().clearFlags(1);
    const COLORREF chosen = RGB(200, 10, 20);
    // Brush count taken before any dialog opens. Each case must end with the same count.
    const size_t brushes = win32::liveGdiObjects(win32::GdiKind::Brush);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const TrapPreferences before = g_TrapPrefs;
        then(op::hover(dialog.control(c.id)));
        look([&] { EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_HAND)); });
        // A cancelled colour dialog changes nothing.
        click(c.id);
        then(op::cancelColourDialog());
        click(c.id);
        then(op::answerColourDialog(chosen));
        // Lets the swatch repaint before its recorded colours are read.
        then(op::waitUntilIdle());
        look([&] {
            const auto colours = win32::lastControlColours(item(c.id));
            ASSERT_TRUE(colours.has_value());
            EXPECT_EQ(colours->brush, chosen);
            EXPECT_EQ(colours->background, chosen);
        });
        click(IDOK);
        run();
        // Only the clicked swatch's field takes the chosen colour. The other two keep the values
        // saved just before this case.
        for (const Case& other : cases)
            EXPECT_EQ(g_TrapPrefs.*other.field, other.id == c.id ? chosen : before.*other.field);
        EXPECT_EQ(g_TrapPrefs.nGlobalZone2Box, before.nGlobalZone2Box);
        // The swatch brushes, the replaced one included, go with the dialog; the system's
        // shared hand cursor stays.
        EXPECT_EQ(win32::liveGdiObjects(win32::GdiKind::Brush), brushes);
        EXPECT_TRUE(win32::sharedCursorsDestroyed().empty());
    }
    // Colour changes neither mark the document nor rebuild its global zones.
    EXPECT_FALSE(modified(view));
    EXPECT_EQ(data.pZones->GetZone(1, 0)->quad[0], marker);
}

// Three documents stay open across the cases. First and second get global zones, and plain gets
// none. Each case checks who is marked, who is rebuilt and which inks follow the policy.
TEST_F(TrapPreferencesTest, ANewBoxOrSpotPolicyReachesEveryOpenDocument) {
    struct Case {
        const char* box;
        const char* policy;
        bool rebuilt;
        int16_t spotPolicy;
        bool plainMarked; // the document without global zones: only its inks can change
    };
    const Case cases[] = {
        {"TrimBox", "Keep", false, 0, false},
        {"MediaBox", "Keep", true, 0, false},
        {"TrimBox", "Remove", false, 1, true},
        // The inks already follow "Remove" from the case before.
        {"BleedBox", "Remove", true, 1, false},
    };
    host::DocView& first = host::docViews().open(richPdf("first.pdf"));
    host::DocView& second = host::docViews().open(richPdf("second.pdf"));
    host::DocView& plain = host::docViews().open(richPdf("plain.pdf"));
    host::docViews().activate(first);
    const HostFixed marker = 12345;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.policy);
        // Before each case, the zones of first and second are rebuilt and re-stamped with the
        // marker, and every document's modified bit is cleared.
        for (host::DocView* view : {&first, &second, &plain}) {
            TrapZoneStore& zones = *FindDocTrapData(view->handle())->pZones;
            if (view != &plain) {
                zones.BuildGlobalZones();
                zones.SetGlobalZonesAdded(1);
                zones.GetZone(1, 0)->quad[0] = marker;
            }
            view->document().clearFlags(1);
        }
        // The cases treat TrimBox with policy 0 as the state the reset at the end of each case
        // leaves. Example: MediaBox/Keep gives changed true, and TrimBox/Keep gives false.
        const bool changed = std::string(c.box) != "TrimBox" || c.spotPolicy != 0;
        choose(IDC_GLOBAL_ZONE_BOX, c.box);
        choose(IDC_SPOT_POLICY, c.policy);
        click(IDOK);
        run();
        EXPECT_EQ(PageBoxName(g_TrapPrefs.nGlobalZone2Box), std::string(c.box));
        EXPECT_EQ(g_TrapPrefs.nSpotPolicy, c.spotPolicy);
        // Every document whose global zones or inks changed is marked, active or not.
        EXPECT_EQ(modified(first), changed);
        EXPECT_EQ(modified(second), changed);
        // Plain has no global zones, so only an ink change marks it. In the last case, its Silver
        // ink already has policy 1 from the case before: the reset changes only g_TrapPrefs, not
        // the inks.
        EXPECT_EQ(modified(plain), c.plainMarked);
        for (host::DocView* view : {&first, &second}) {
            DocTrapData& data = *FindDocTrapData(view->handle());
            // The marker is gone exactly when the box choice rebuilt the global zones.
            EXPECT_EQ(data.pZones->GetZone(1, 0)->quad[0] != marker, c.rebuilt);
            // Silver follows the chosen policy in every case, while Cyan keeps 0.
            EXPECT_EQ(data.pInkSet->FindInk(HostCoreAtomFromString("Silver"))->nSpotPolicy,
                      c.spotPolicy);
            EXPECT_EQ(data.pInkSet->FindInk(HostCoreAtomFromString("Cyan"))->nSpotPolicy, 0);
        }
        EXPECT_EQ(FindDocTrapData(plain.handle())->pZones->GetZone(1, 0), nullptr);
        // Back to the start for the next case.
        g_TrapPrefs.nGlobalZone2Box = 0;
        g_TrapPrefs.nSpotPolicy = 0;
    }
}

// For each way out, a box, a zone fill and a zone colour are edited, and Enter and Escape are
// pressed. Only OK stores the edits in g_TrapPrefs.
TEST_F(TrapPreferencesTest, OnlyOkStoresTheCopyAndTheKeysNeverCloseTheDialog) {
    struct Case {
        const char* name;
        int leave; // a button, or 0 for the close box
        bool stored;
    };
    const Case cases[] = {{"OK", IDOK, true}, {"Cancel", IDCANCEL, false}, {"close box", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TrapPreferences before = g_TrapPrefs;
        choose(IDC_GLOBAL_ZONE_BOX, "ArtBox");
        then(op::setTrackbar(dialog.control(IDC_ZONE_FILL), 30));
        click(IDC_ZONE_COLOR);
        then(op::answerColourDialog(RGB(1, 2, 3)));
        then(op::pressKey(dialog, VK_RETURN));
        then(op::pressKey(dialog, VK_ESCAPE));
        // The empty probe is queued after both keys and before the leaving action. The test's
        // premise is that the keys leave the dialog open for it.
        look([] {});
        then(c.leave != 0 ? op::click(dialog.control(c.leave)) : op::closeBox(dialog));
        run();
        EXPECT_EQ(g_TrapPrefs.nGlobalZone2Box,
                  c.stored ? uint8_t{PageBoxArt} : before.nGlobalZone2Box);
        EXPECT_EQ(g_TrapPrefs.nZoneFill, c.stored ? 30 : before.nZoneFill);
        EXPECT_EQ(g_TrapPrefs.ZoneColor, c.stored ? RGB(1, 2, 3) : before.ZoneColor);
        // Resets the preferences to a default-constructed set, so each case's "before" starts from
        // the same values.
        CopyTrapPreferences(g_TrapPrefs, TrapPreferences());
    }
}

// Text typed into a choice box that matches no entry leaves the stored index as it was, both for
// the spot policy and the box.
TEST_F(TrapPreferencesTest, AChoiceTypedOverWithNoEntryKeepsThePreference) {
    g_TrapPrefs.nSpotPolicy = 1;
    g_TrapPrefs.nGlobalZone2Box = 3;
    then(op::replaceText(dialog.control(IDC_SPOT_POLICY), "Sometimes"));
    then(op::replaceText(dialog.control(IDC_GLOBAL_ZONE_BOX), "PageBox"));
    click(IDOK);
    run();
    EXPECT_EQ(g_TrapPrefs.nSpotPolicy, 1);
    EXPECT_EQ(g_TrapPrefs.nGlobalZone2Box, 3);
}

// With no document open, OK stores the choices. Shutting the loader down writes them to the ini
// file. CropBox is stored as 2, and the colour as separate R, G and B lines, each ending in CRLF.
TEST_F(TrapPreferencesTest, ThePreferencesReachTheFileWhenThePluginUnloads) {
    ASSERT_EQ(host::docViews().active(), nullptr);
    choose(IDC_GLOBAL_ZONE_BOX, "CropBox");
    click(IDC_GLOBAL_ZONE_COLOR);
    then(op::answerColourDialog(RGB(210, 0, 0)));
    click(IDOK);
    run();
    loader_.shutdown();
    const std::string file = root_->readFile("C:\\Windows\\StelvarTrap\\GlobalParams.ini");
    for (const char* line : {"nGlobalZone2Box=2\r\n", "GlobalZoneColorR=210\r\n",
                             "GlobalZoneColorG=0\r\n", "GlobalZoneColorB=0\r\n"})
        EXPECT_NE(file.find(line), std::string::npos) << line;
}

} // namespace
