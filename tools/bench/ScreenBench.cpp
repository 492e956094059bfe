// Brevolt on pages of many objects, each size against a smaller one in the same run:
// - a group's screens applied to every object of a page (text, paths, images, the paths inside
//   marked content and inside a form), 100, 1,000 and 2,000 objects;
// - the rectangle tool picking every object of a page of small squares, 10,000 and 30,000
//   picks, with the drawing pass that outlines them, and a click on empty space that clears
//   them;
// - the steps of the object list with a group of 100, 1,000 and 2,000 objects, half of them in
//   a spot colour: the object-or-group dialog making a group of every pick (listing, settings
//   and "Ok"), the scan of the saved group on reopening, the group's objects ticked with "Select
//   all" in that dialog and made a new group, the group's objects picked and
//   moved into another group with the add-to-group dialog (each leaves its old group, whose
//   spot rows are checked), the manager listing, editing and deleting the group, and the
//   manager's edit-group dialog removing every member of the group;
// - the bulk list actions on a document of real size (the page of 100, 1,000 and 2,000 objects,
//   half of them in a spot colour, followed by 299 pages of text, paths, images and forms):
//   "Deselect" in the object-or-group dialog over every pick (its rows written first), and one
//   click on a member in the edit-group dialog of a group of every object. Each is timed alone,
//   with the opening of its dialog before it and the sum of both.
//
//   bench_screen
//
// Each size runs as a process of its own, which times the step alone (the document opened and
// the plug-in started before); best of nine rounds.
#include "BrevoltRun.h"
#include "ContentFixtures.h"

#include "AddToGroupIds.h"
#include "CAboutKelvostDlg.h"
#include "DocumentScan.h"
#include "GroupMembership.h"
#include "HalftoneReader.h"
#include "HalftoneWriter.h"
#include "KelvostSettingsIds.h"
#include "ManagerDialogIds.h"
#include "ObjectDialogIds.h"
#include "ScreenDocData.h"
#include "ScreenPicking.h"
#include "ScreenServerLink.h"
#include "view/DocViews.h"
#include "view/Menus.h"
#include "view/Toolbars.h"

#include <win32/Operator.h>
#include <win32/OperatorQueue.h>
#include <win32/PopupMenuLog.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string groupFile(const std::string& work, int objects) {
    return work + "/group" + std::to_string(objects) + ".pdf";
}

std::string spotFile(const std::string& work, int objects) {
    return work + "/spot" + std::to_string(objects) + ".pdf";
}

std::string screenedFile(const std::string& work, int objects) {
    return work + "/screened" + std::to_string(objects) + ".pdf";
}

// The spot page followed by pages of a document of real size.
std::string realSpotFile(const std::string& work, int objects) {
    return work + "/realspot" + std::to_string(objects) + ".pdf";
}

std::string realScreenedFile(const std::string& work, int objects) {
    return work + "/realscreened" + std::to_string(objects) + ".pdf";
}

constexpr int kRealPages = 300;

std::string picksFile(const std::string& work, int picks) {
    return work + "/picks" + std::to_string(picks) + ".pdf";
}

// Squares of 2 points on a grid of 3 by 5 points: 30,000 fit on the page.
std::string squaresContent(int count) {
    std::string content = "0 0 1 rg\n";
    for (int i = 0; i < count; ++i)
        content += std::to_string(6 + (i % 200) * 3) + " " + std::to_string(20 + (i / 200) * 5) +
                   " 2 2 re f\n";
    return content;
}

// Squares as above, the first half filled in the spot colorant Gold (/CS1), the rest in RGB.
std::string spotContent(int count) {
    std::string content;
    for (int i = 0; i < count; ++i)
        content += std::string(i < count / 2 ? "/CS1 cs 0.8 scn " : "0 0 1 rg ") +
                   std::to_string(6 + (i % 200) * 3) + " " + std::to_string(20 + (i / 200) * 5) +
                   " 2 2 re f\n";
    return content;
}

int writeFixtures(const std::string& work) {
    for (int objects : {100, 1000, 2000})
        fixtures::writeContentPages(groupFile(work, objects),
                                    {{"group", {fixtures::largePageContent(objects)}}});
    for (int objects : {100, 1000, 2000})
        fixtures::writeContentPages(spotFile(work, objects), {{"spot", {spotContent(objects)}}});
    for (int picks : {10000, 30000})
        fixtures::writeContentPages(picksFile(work, picks), {{"picks", {squaresContent(picks)}}});
    const std::string filler = fixtures::largePageContent(200);
    for (int objects : {100, 1000, 2000}) {
        std::vector<fixtures::ContentPage> pages = {{"spot", {spotContent(objects)}}};
        for (int page = 1; page < kRealPages; ++page)
            pages.push_back({"filler", {filler}});
        fixtures::writeContentPages(realSpotFile(work, objects), pages);
    }
    return 0;
}

// The paths the pointer tool picks on the page: an element itself, or the first element of
// the marked content or form it is.
std::vector<ObjectPath> pagePaths(HostDocView view) {
    const HostPage page = HostPDModelAcquirePage(HostAcroViewDocViewGetDocument(view), 0);
    const HostContent content = HostPagePDEContentAcquire(page, gExtensionId);
    std::vector<ObjectPath> paths;
    for (int32_t i = 0; i < HostPDFEditReadGetElementCount(content); ++i) {
        const int32_t type = HostPDFEditReadGetElementType(HostPDFEditReadGetElement(content, i));
        if (type == HostElementContainer || type == HostElementForm)
            paths.push_back({0, i, 0});
        else
            paths.push_back({0, i});
    }
    HostPagePDEContentRelease(page, gExtensionId);
    HostPDModelReleasePage(page);
    return paths;
}

// An entry of the process rows, Gold's and the default, with no curves.
ObjectGroupEntry screenEntry(const char* name, std::vector<ObjectPath> paths) {
    ObjectGroupEntry entry;
    entry.strName = name;
    entry.bIsGroup = 1;
    entry.vecObjectPaths = std::move(paths);
    for (const char* colorant : {"Cyan", "Magenta", "Yellow", "Black", "Gold", "Default"})
        entry.vecSeparations.push_back(
            {colorant, "Round", "45.0", "175", "1024", "--", "--", "--"});
    entry.strCalibrationCurve = entry.strToneCurve = kNoCurveName;
    entry.strIntendedPressCurve = entry.strActualPressCurve = kNoCurveName;
    return entry;
}

// Child: one group of every object of the page, its screens applied.
void group(int objects, const std::string& work, const std::string& out) {
    host::PluginLoader loader;
    startBrevoltWithServer(loader);
    const HostDocView view = host::docViews().open(groupFile(work, objects)).handle();
    ObjectGroupEntry entry = screenEntry("Group1", pagePaths(view));
    std::erase_if(entry.vecSeparations,
                  [](const SeparationScreen& row) { return row.strColorName == "Gold"; });
    FindScreenDocData(view)->pObjectList->AddEntry(entry);
    const BenchClock::time_point start = BenchClock::now();
    ApplyScreensToObjects(view, entry.vecObjectPaths, entry);
    reportSeconds(out, secondsSince(start));
    if (entry.vecObjectPaths.size() < static_cast<size_t>(objects) * 9 / 10)
        throw std::runtime_error("the page holds fewer objects than asked for");
    host::docViews().closeAll();
    loader.shutdown();
}

// Child: the rectangle tool dragged over the whole page, then a click beside every square.
void picks(int count, const std::string& work, const std::string& out) {
    host::PluginLoader loader;
    startBrevolt(loader);
    host::DocView& docView = host::docViews().open(picksFile(work, count));
    const HostPageView pageView = docView.pageView().handle();
    const HostFixedRect page{0, 792 * HostFixedOne, 612 * HostFixedOne, 0};
    HostDevRect rect{};
    HostAcroViewPageViewRectToDevice(pageView, &page, &rect);
    const HostFixedRect corner{0, 4 * HostFixedOne, 4 * HostFixedOne, 0};
    HostDevRect empty{};
    HostAcroViewPageViewRectToDevice(pageView, &corner, &empty);
    const PickSelection& selection = *FindScreenDocData(docView.handle())->pSelection;
    const BenchClock::time_point start = BenchClock::now();
    PickObjectsInRect(pageView, rect, 0);
    const size_t picked = selection.size();
    PickObjectAtPoint(pageView, (empty.left + empty.right) / 2, (empty.top + empty.bottom) / 2, 0);
    reportSeconds(out, secondsSince(start));
    if (picked != static_cast<size_t>(count) || !selection.empty())
        throw std::runtime_error("the rectangle did not pick every square, or the click kept some");
    host::docViews().closeAll();
    loader.shutdown();
}

const ObjectGroupEntry& entryOf(HostDocView view, const char* name) {
    const ObjectGroupEntry* entry = FindScreenDocData(view)->pObjectList->FindEntry(name);
    if (entry == nullptr)
        throw std::runtime_error(std::string("no entry ") + name);
    return *entry;
}

void expectMembers(HostDocView view, const char* name, int objects) {
    if (entryOf(view, name).vecObjectPaths.size() != static_cast<size_t>(objects))
        throw std::runtime_error(std::string(name) + " does not hold every object");
}

namespace op = win32::op;

// Chooses the menu item with the operator's actions queued; reports the time it took, and
// fails when a dialog left actions in the queue.
void timeMenuItem(const char* item, const std::string& out) {
    const BenchClock::time_point start = BenchClock::now();
    host::menus().choose(host::menus().findItem(item));
    reportSeconds(out, secondsSince(start));
    expectEmptyQueue();
}

// Child, once per size before the rounds: the spot page with one group of all its objects,
// screened and saved.
void storeGroup(const std::string& in, const std::string& out) {
    host::PluginLoader loader;
    startBrevoltWithServer(loader);
    host::DocView& docView = host::docViews().open(in);
    const ObjectGroupEntry entry = screenEntry("Group1", pagePaths(docView.handle()));
    ScreenDocData& data = *FindScreenDocData(docView.handle());
    data.bScanned = 1; // as after the first use of a tool: the save marks the screened page
    data.pObjectList->AddEntry(entry);
    ApplyScreensToObjects(docView.handle(), entry.vecObjectPaths, entry);
    host::docViews().save(docView, out);
    host::docViews().closeAll();
    loader.shutdown();
}

// Times of a bulk list action: the opening of its dialog, the action, and both. Each mark is a
// look queued for the dialog, run in its turn.
struct SpanClock {
    BenchClock::time_point start, stepStart;
    double open = 0, step = 0;
    void queueOpened(const win32::Target& dialog) {
        queue(win32::op::look(dialog, [this](HWND) { open = secondsSince(start); }));
    }
    void queueAction(const win32::Target& dialog, const std::function<void()>& action) {
        queue(win32::op::look(dialog, [this](HWND) { stepStart = BenchClock::now(); }));
        action();
        queue(win32::op::look(dialog, [this](HWND) { step = secondsSince(stepStart); }));
    }
};

void reportSpans(const std::string& out, const SpanClock& clock) {
    reportValues(out, {clock.open, clock.step, clock.open + clock.step});
}

// Child: a bulk list action on the document of real size, its three times reported.
void bulkStep(const std::string& step, int objects, const std::string& work,
              const std::string& out) {
    host::PluginLoader loader;
    startBrevoltWithServer(loader);
    namespace op = win32::op;
    if (step == "deselect") {
        host::DocView& docView = host::docViews().open(realSpotFile(work, objects));
        if (pickAll(docView) != static_cast<size_t>(objects))
            throw std::runtime_error("the rectangle did not pick every object");
        const win32::Target dialog = win32::Target::dialog(IDD_OBJECT_GROUP);
        const win32::Target list = dialog.control(IDC_OBJECT_LIST);
        SpanClock clock;
        clock.queueOpened(dialog);
        // The rows written before the action: its answer follows the spot colorant out.
        queue(op::click(dialog.control(IDC_GROUP_SETTING)));
        queue(op::click(win32::Target::dialog(IDD_KELVOST_SETTINGS).control(IDOK)));
        clock.queueAction(dialog, [&] {
            queue(op::rightClickCell(list, 0, 1));
            queue(op::choosePopupItem("Deselect"));
        });
        bool allUnticked = false;
        queue(op::look(dialog, [&](HWND window) {
            const HWND rows = GetDlgItem(window, IDC_OBJECT_LIST);
            allUnticked = true;
            for (int row = 0; row < objects; ++row)
                allUnticked =
                    allUnticked && SendMessageA(rows, LVM_GETITEMSTATE, static_cast<WPARAM>(row),
                                                LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(1u);
        }));
        queue(op::click(dialog.control(IDC_GROUP_CANCEL)));
        clock.start = BenchClock::now();
        host::menus().choose(host::menus().findItem("Kelvost:Settings"));
        expectEmptyQueue();
        if (!allUnticked)
            throw std::runtime_error("Deselect left a row ticked");
        reportSpans(out, clock);
    } else {
        host::DocView& docView = host::docViews().open(realScreenedFile(work, objects));
        const HostDocView view = docView.handle();
        ScanDocumentScreens(view);
        FindScreenDocData(view)->bScanned = 1;
        expectMembers(view, "Group1", objects);
        g_bSplashShown = true;
        g_bServerConnected = true;
        const win32::Target manager = win32::Target::dialog(IDD_KELVOST_MANAGER);
        const win32::Target edit = win32::Target::dialog(IDD_EDIT_GROUP);
        queue(op::click(manager.control(IDC_MANAGER_EDIT)));
        SpanClock clock;
        clock.queueOpened(edit);
        clock.queueAction(edit, [&] { queue(op::clickCell(edit.control(IDC_ENTRY_LIST), 0, 0)); });
        size_t picked = 0;
        queue(op::look(edit, [&](HWND) { picked = FindScreenDocData(view)->pSelection->size(); }));
        queue(op::click(edit.control(IDCANCEL)));
        queue(op::click(manager.control(IDCANCEL)));
        clock.start = BenchClock::now();
        host::menus().choose(host::menus().findItem("Kelvost:Manager"));
        expectEmptyQueue();
        if (picked != 1)
            throw std::runtime_error("the click did not leave one member picked");
        reportSpans(out, clock);
    }
    host::docViews().closeAll();
    loader.shutdown();
}

// Child: one of the object list's steps, timed alone.
void listStep(const std::string& step, int objects, const std::string& work,
              const std::string& out) {
    host::PluginLoader loader;
    startBrevoltWithServer(loader);
    if (step == "dialog") {
        // Every pick ticked; the settings window's rows written, then "Ok".
        host::DocView& docView = host::docViews().open(spotFile(work, objects));
        const HostDocView view = docView.handle();
        if (pickAll(docView) != static_cast<size_t>(objects))
            throw std::runtime_error("the rectangle did not pick every object");
        const win32::Target dialog = win32::Target::dialog(IDD_OBJECT_GROUP);
        queue(op::click(dialog.control(IDC_GROUP_SETTING)));
        queue(op::click(win32::Target::dialog(IDD_KELVOST_SETTINGS).control(IDOK)));
        queue(op::click(dialog.control(IDOK)));
        timeMenuItem("Kelvost:Settings", out);
        expectMembers(view, "Group1", objects);
    } else {
        host::DocView& docView = host::docViews().open(screenedFile(work, objects));
        const HostDocView view = docView.handle();
        ScreenDocData& data = *FindScreenDocData(view);
        const BenchClock::time_point scanStart = BenchClock::now();
        ScanDocumentScreens(view);
        data.bScanned = 1;
        const double scan = secondsSince(scanStart);
        expectMembers(view, "Group1", objects);
        if (step == "scan") {
            reportSeconds(out, scan);
        } else if (step == "regroup") {
            // Every object of the group picked, all ticked with "Select all" and made a new
            // group: each leaves Group1, whose spot rows are checked.
            if (pickAll(docView) != static_cast<size_t>(objects))
                throw std::runtime_error("the rectangle did not pick every object");
            const win32::Target dialog = win32::Target::dialog(IDD_OBJECT_GROUP);
            queue(op::rightClickCell(dialog.control(IDC_OBJECT_LIST), 0, 1));
            queue(op::choosePopupItem("SelectAll"));
            queue(op::click(dialog.control(IDC_GROUP_SETTING)));
            queue(op::click(win32::Target::dialog(IDD_KELVOST_SETTINGS).control(IDOK)));
            queue(op::click(dialog.control(IDOK)));
            queue(win32::answerMessageBox(IDOK));
            timeMenuItem("Kelvost:Settings", out);
            expectMembers(view, "Group2", objects);
            if (data.pObjectList->FindEntry("Group1") != nullptr)
                throw std::runtime_error("the emptied group stayed");
        } else if (step == "members") {
            // The group edited: every member (all selected as it opens) removed, "Ok" in both
            // dialogs; the group left without members goes with its screens.
            g_bSplashShown = true;
            g_bServerConnected = true;
            const win32::Target manager = win32::Target::dialog(IDD_KELVOST_MANAGER);
            const win32::Target edit = win32::Target::dialog(IDD_EDIT_GROUP);
            queue(op::click(manager.control(IDC_MANAGER_EDIT)));
            queue(op::click(edit.control(IDC_DELETE_ENTRY)));
            queue(op::click(edit.control(IDOK)));
            queue(op::click(manager.control(IDOK)));
            timeMenuItem("Kelvost:Manager", out);
            if (!data.pObjectList->GetEntries().empty())
                throw std::runtime_error("the emptied group stayed");
        } else if (step == "manager") {
            // The group chosen, its members listed for editing, then the group deleted and
            // its screens taken away with "Ok".
            g_bSplashShown = true;
            g_bServerConnected = true;
            const win32::Target manager = win32::Target::dialog(IDD_KELVOST_MANAGER);
            queue(op::click(manager.control(IDC_MANAGER_EDIT)));
            queue(op::click(win32::Target::dialog(IDD_EDIT_GROUP).control(IDOK)));
            queue(op::click(manager.control(IDC_DELETE_ENTRY)));
            queue(win32::answerMessageBox(IDOK));
            queue(op::click(manager.control(IDOK)));
            timeMenuItem("Kelvost:Manager", out);
            if (!data.pObjectList->GetEntries().empty())
                throw std::runtime_error("the deleted group stayed");
        } else {
            // The whole page into a group of its own with the add-to-group button: every
            // object leaves Group1.
            if (pickAll(docView) != static_cast<size_t>(objects))
                throw std::runtime_error("the rectangle did not pick every object");
            data.pObjectList->AddEntry(screenEntry("Group2", {}));
            const win32::Target dialog = win32::Target::dialog(IDD_ADD_TO_GROUP);
            queue(op::clickCell(dialog.control(IDC_GROUP_LIST), 1, 0));
            queue(op::click(dialog.control(IDOK)));
            host::ToolBar* bar = host::toolbars().findByName("Halvorn Dovrane");
            const BenchClock::time_point start = BenchClock::now();
            host::toolbars().click(host::toolbars().buttonByName(
                bar, HostCoreAtomFromString("HLVN:KelvostAddToGroup")));
            reportSeconds(out, secondsSince(start));
            expectEmptyQueue();
            expectMembers(view, "Group2", objects);
            if (data.pObjectList->FindEntry("Group1") != nullptr)
                throw std::runtime_error("the emptied group stayed");
        }
    }
    host::docViews().closeAll();
    loader.shutdown();
}

struct Step {
    const char* option;
    std::vector<int> sizes;
};

std::vector<Run> measure(const std::string& self, const std::string& work, const Step& step) {
    const std::string out = work + "/step.time";
    std::vector<std::vector<std::string>> commands;
    for (int size : step.sizes)
        commands.push_back({self, step.option, std::to_string(size), work, out});
    // The smallest runs take milliseconds, and this machine has stretches in which such a run
    // takes half as long again: nine rounds keep them out of the ratio.
    return bestOfRounds(commands, 9, reportedRun);
}

bool compareGroups(const std::string& self, const std::string& work) {
    const std::vector<Run> runs = measure(self, work, {"--group", {100, 1000, 2000}});
    const double tenfold = runs[1].seconds / runs[0].seconds;
    const double twofold = runs[2].seconds / runs[1].seconds;
    std::printf("Brevolt group screens applied\n");
    std::printf("  100 objects  : %.3f s\n", runs[0].seconds);
    std::printf("  1,000 objects: %.3f s\n", runs[1].seconds);
    std::printf("  2,000 objects: %.3f s\n", runs[2].seconds);
    std::printf("  ratio: 1,000/100 %.2fx (target 12x), 2,000/1,000 %.2fx (target 2.5x)\n", tenfold,
                twofold);
    return tenfold <= 12 && twofold <= 2.5;
}

// A child's command line for each size of a step, reporting into the work folder.
std::vector<std::vector<std::string>> sizeCommands(const std::string& self, const char* option,
                                                   const char* step, const std::string& work) {
    std::vector<std::vector<std::string>> commands;
    for (int size : {100, 1000, 2000})
        commands.push_back({self, option, step, std::to_string(size), work, work + "/step.time"});
    return commands;
}

// Prints the ratios of the times at 100, 1,000 and 2,000 objects with their targets; true when
// both are met.
bool printRatios(const char* indent, double at100, double at1000, double at2000) {
    const double tenfold = at1000 / at100;
    const double twofold = at2000 / at1000;
    std::printf("%sratio: 1,000/100 %.2fx (target 12x), 2,000/1,000 %.2fx (target 2.5x)\n", indent,
                tenfold, twofold);
    return tenfold <= 12 && twofold <= 2.5;
}

bool compareListSteps(const std::string& self, const std::string& work) {
    for (int objects : {100, 1000, 2000})
        runProcess({self, "--store", spotFile(work, objects), screenedFile(work, objects)});
    const std::pair<const char*, const char*> steps[] = {
        {"dialog", "object-or-group dialog: every pick made a group, settings, Ok"},
        {"scan", "scan of the saved group on reopening"},
        {"regroup", "object-or-group dialog: the group's objects ticked, a new group, Ok"},
        {"move", "the group's objects picked and moved into another group"},
        {"manager", "manager: the group listed, edited, deleted, Ok"},
        {"members", "manager: every member removed from the group, Ok"}};
    bool met = true;
    for (const auto& [step, label] : steps) {
        const std::vector<Run> runs =
            bestOfRounds(sizeCommands(self, "--list", step, work), 9, reportedRun);
        std::printf("Brevolt group of many objects, %s\n", label);
        std::printf("  100 objects  : %.4f s\n", runs[0].seconds);
        std::printf("  1,000 objects: %.4f s\n", runs[1].seconds);
        std::printf("  2,000 objects: %.4f s\n", runs[2].seconds);
        met = printRatios("  ", runs[0].seconds, runs[1].seconds, runs[2].seconds) && met;
    }
    return met;
}

// The best of each time a child reports, over the rounds.
std::vector<std::vector<double>> bestSpans(const std::vector<std::vector<std::string>>& commands,
                                           int rounds) {
    std::vector<std::vector<double>> best(commands.size(), std::vector<double>(3, 1e9));
    for (int round = -1; round < rounds; ++round) { // round -1 warms the page cache
        for (size_t i = 0; i < commands.size(); ++i) {
            runProcess(commands[i]);
            const std::vector<double> spans = readValues(commands[i].back());
            if (spans.size() < best[i].size())
                throw std::runtime_error(commands[i][0] + " reported no time");
            for (size_t span = 0; round >= 0 && span < best[i].size(); ++span)
                best[i][span] = std::min(best[i][span], spans[span]);
        }
    }
    return best;
}

bool compareBulkSteps(const std::string& self, const std::string& work) {
    for (int objects : {100, 1000, 2000})
        runProcess({self, "--store", realSpotFile(work, objects), realScreenedFile(work, objects)});
    const std::pair<const char*, const char*> steps[] = {
        {"deselect", "object-or-group dialog: \"Deselect\" over every pick"},
        {"memberclick", "edit-group dialog: one click on a member of the group"}};
    const char* const spans[] = {"dialog opened", "the action", "both"};
    bool met = true;
    for (const auto& [step, label] : steps) {
        const std::vector<std::vector<double>> runs =
            bestSpans(sizeCommands(self, "--bulk", step, work), 9);
        std::printf("Brevolt bulk list action on %d pages, %s\n", kRealPages, label);
        for (size_t span = 0; span < 3; ++span) {
            std::printf("  %s: %.4f / %.4f / %.4f s at 100 / 1,000 / 2,000 rows\n", spans[span],
                        runs[0][span], runs[1][span], runs[2][span]);
            met = printRatios("    ", runs[0][span], runs[1][span], runs[2][span]) && met;
        }
    }
    return met;
}

bool comparePicks(const std::string& self, const std::string& work) {
    const std::vector<Run> runs = measure(self, work, {"--picks", {10000, 30000}});
    const double ratio = runs[1].seconds / runs[0].seconds;
    std::printf("Brevolt rectangle picks, then cleared\n");
    std::printf("  10,000 picks: %.3f s\n", runs[0].seconds);
    std::printf("  30,000 picks: %.3f s\n", runs[1].seconds);
    std::printf("  ratio: %.2fx (target 4x)\n", ratio);
    return ratio <= 4;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--group") == 0)
        return runMeasuredSide([&] { group(std::atoi(argv[2]), argv[3], argv[4]); });
    if (argc == 5 && std::strcmp(argv[1], "--picks") == 0)
        return runMeasuredSide([&] { picks(std::atoi(argv[2]), argv[3], argv[4]); });
    if (argc == 4 && std::strcmp(argv[1], "--store") == 0)
        return runMeasuredSide([&] { storeGroup(argv[2], argv[3]); });
    if (argc == 6 && std::strcmp(argv[1], "--bulk") == 0)
        return runMeasuredSide([&] { bulkStep(argv[2], std::atoi(argv[3]), argv[4], argv[5]); });
    if (argc == 6 && std::strcmp(argv[1], "--list") == 0)
        return runMeasuredSide([&] { listStep(argv[2], std::atoi(argv[3]), argv[4], argv[5]); });
    if (argc == 3 && std::strcmp(argv[1], "--write-fixtures") == 0)
        return writeFixtures(argv[2]);

    bool met = true;
    const int status = runInWorkFolder("bench_screen", [&](const fs::path& work) {
        // The children's Windows drives live in the work folder, not in the home folder.
        setenv("HALVORN_WIN32_ROOT", (work / "win32").c_str(), 1);
        const std::string self = fs::canonical("/proc/self/exe").string();
        // Written by a child: a peak counts what a fork copied, so this process stays small.
        runProcess({self, "--write-fixtures", work.string()});
        met = compareGroups(self, work.string()) && met;
        met = compareListSteps(self, work.string()) && met;
        met = compareBulkSteps(self, work.string()) && met;
        met = comparePicks(self, work.string()) && met;
        std::printf(met ? "every target met\n" : "some target missed\n");
    });
    return status == 0 && met ? 0 : 1;
}
