// Brevolt on pages of many objects, each size against a smaller one in the same run:
// - a group's screens applied to every object of a page (text, paths, images, the paths inside
//   marked content and inside a form), 100, 1,000 and 2,000 objects;
// - the rectangle tool picking every object of a page of small squares, 10,000 and 30,000
//   picks, with the drawing pass that outlines them, and a click on empty space that clears
//   them.
//
//   bench_screen
//
// Each size runs as a process of its own, which times the step alone (the document opened and
// the plug-in started before); best of nine rounds.
#include "BrevoltRun.h"
#include "ContentFixtures.h"

#include "HalftoneReader.h"
#include "HalftoneWriter.h"
#include "ScreenDocData.h"
#include "ScreenPicking.h"
#include "view/DocViews.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string groupFile(const std::string& work, int objects) {
    return work + "/group" + std::to_string(objects) + ".pdf";
}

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

int writeFixtures(const std::string& work) {
    for (int objects : {100, 1000, 2000})
        fixtures::writeContentPages(groupFile(work, objects),
                                    {{"group", {fixtures::largePageContent(objects)}}});
    for (int picks : {10000, 30000})
        fixtures::writeContentPages(picksFile(work, picks), {{"picks", {squaresContent(picks)}}});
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

// Child: one group of every object of the page, its screens applied.
void group(int objects, const std::string& work, const std::string& out) {
    writeServerIni();
    host::PluginLoader loader;
    startBrevolt(loader);
    LoadScreenTablesFrom(kServerIni);
    const HostDocView view = host::docViews().open(groupFile(work, objects)).handle();
    ObjectGroupEntry entry;
    entry.strName = "Group1";
    entry.vecObjectPaths = pagePaths(view);
    for (const char* colorant : {"Cyan", "Magenta", "Yellow", "Black", "Default"})
        entry.vecSeparations.push_back(
            {colorant, "Round", "45.0", "175", "1024", "--", "--", "--"});
    entry.strCalibrationCurve = entry.strToneCurve = kNoCurveName;
    entry.strIntendedPressCurve = entry.strActualPressCurve = kNoCurveName;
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
        met = comparePicks(self, work.string()) && met;
        std::printf(met ? "every target met\n" : "some target missed\n");
    });
    return status == 0 && met ? 0 : 1;
}
