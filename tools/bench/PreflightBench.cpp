// Osmundel's navigation on long documents, each run a process of its own with Osmundel loaded
// into the host and its results dialog driven by the operator:
// - stepping ">>" through every object of a result spread over the document: 10,000 objects over
//   1,000 pages against 1,000 over 100 pages (target at most 12x);
// - the same through 100,000 objects over 10,000 pages: at most 13x the time of 10,000 objects
//   over 1,000 pages, and a peak memory within 20 MB of as many steps on the same document that
//   stay on the first result's page (">>" and "<<" in turn): a page left keeps nothing of its
//   content;
// - choosing in the result tree a result whose only objects are on the last of 930 pages (a
//   dense page, its objects spread through it), the first page shown, against a drawing pass of
//   that page plus reading that page's content (target: no more than both together).
// - stepping ">>" through every object of a result on one page: the peak memory of 20,000
//   objects against 10,000 (target at most 1.35x): what each step keeps must not add up.
// Stepping also draws the pages it goes to, so its ratio depends on the host's page layout too.
//
//   bench_preflight
#include "CAVDocQMVDlgManager.h"
#include "CPFMainDlg.h"
#include "PluginStartup.h"
#include "PreflightFixtures.h"
#include "PreflightResourceIds.h"
#include "ProcessRun.h"
#include "loader/PluginLoader.h"
#include "view/DocViews.h"
#include "view/PageView.h"

#include "host/Host.h"

#include <win32/Operator.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace op = win32::op;

constexpr int ObjectsPerPage = 10;
constexpr int FarPages = 930;
constexpr int FarObjects = 20;
constexpr int FarPaths = 4000;
// Unmarked paths on every page, so that reading a page costs what a page of a real job does.
constexpr int PathsPerPage = 200;

std::string paths(int count) {
    std::string content;
    for (int i = 0; i < count; ++i)
        content += std::to_string(i % 500) + " " + std::to_string(i % 700) + " 3 3 re f\n";
    return content;
}

std::string marked(int objects) {
    std::string content;
    for (int i = 0; i < objects; ++i)
        content +=
            "/HVPF << /4 [1] >> BDC " + std::to_string(50 + 40 * i) + " 400 20 20 re f EMC\n";
    return content;
}

std::string results(int objects) {
    return "<< /Errors << /4 << /1 [0.5 " + std::to_string(objects) + "] >> >> >>";
}

// Every page holds ObjectsPerPage objects of check 4.1.
void writeSpread(int pages, const std::string& out) {
    fixtures::PreflightDocument document;
    document.pages.assign(
        pages, {results(ObjectsPerPage), false, paths(PathsPerPage) + marked(ObjectsPerPage)});
    fixtures::writePreflightDocument(out, document);
}

// One page holding every object of check 4.1, in a grid over the page.
void writeOnePage(int objects, const std::string& out) {
    std::string content;
    for (int i = 0; i < objects; ++i)
        content += "/HVPF << /4 [1] >> BDC " + std::to_string(20 + i % 25 * 22) + " " +
                   std::to_string(20 + i / 25 % 34 * 22) + " 20 20 re f EMC\n";
    fixtures::PreflightDocument document;
    document.pages.assign(1, {results(objects), false, content});
    fixtures::writePreflightDocument(out, document);
}

// Only the last page holds objects of check 4.1, among FarPaths paths as a dense page of a job
// has them: one after every FarPaths / FarObjects paths.
void writeFar(const std::string& out) {
    fixtures::PreflightDocument document;
    document.pages.assign(FarPages, {"", false, paths(PathsPerPage)});
    std::string last;
    for (int i = 0; i < FarObjects; ++i)
        last += paths(FarPaths / FarObjects) + marked(1);
    document.pages.back() = {results(FarObjects), false, last};
    fixtures::writePreflightDocument(out, document);
}

// Osmundel loaded into a fresh host with the document open in a view.
struct OpenDocument {
    explicit OpenDocument(const std::string& file) {
        loader.loadLinked("Osmundel", PlugInMain, reinterpret_cast<HINSTANCE>(0x7100));
        loader.start();
        view = &host::docViews().open(file);
        dialog = g_pDlgManager ? g_pDlgManager->FindDlg(view->handle()) : nullptr;
        if (!dialog)
            throw std::runtime_error("no results dialog for " + file);
    }
    ~OpenDocument() {
        host::docViews().closeAll();
        loader.shutdown();
    }
    host::PluginLoader loader;
    host::DocView* view = nullptr;
    CPFMainDlg* dialog = nullptr;
};

win32::Target control(int id) {
    return win32::Target::dialog(IDD_PFMAIN_DIALOG).control(id);
}

// The operator chooses the first result of the "Errors" group.
void chooseFirstError() {
    win32::perform(op::expandTreeItem(control(IDC_RESULT_TREE), {0}));
    win32::perform(op::doubleClickTreeItem(control(IDC_RESULT_TREE), {0, 0}));
}

// Child: chooses the result, then clicks ">>" until its last object; reports the clicks' time.
int step(const std::string& file, const std::string& out) {
    return runMeasuredSide([&] {
        OpenDocument open(file);
        chooseFirstError();
        const int total = open.dialog->SelectedTotal();
        const BenchClock::time_point start = BenchClock::now();
        for (int i = 1; i < total; ++i)
            win32::perform(op::click(control(IDC_NEXT_BUTTON)));
        reportSeconds(out, secondsSince(start));
        if (open.dialog->nCurrentObject != total || open.dialog->drawnHits.size() != 1)
            throw std::runtime_error("the steps did not reach the last object");
    });
}

// Child: chooses the result, then clicks ">>" and "<<" in turn as often as the result has objects
// less one, never leaving the first object's page; reports the clicks' time.
int stay(const std::string& file, const std::string& out) {
    return runMeasuredSide([&] {
        OpenDocument open(file);
        chooseFirstError();
        const int total = open.dialog->SelectedTotal();
        const int page = open.dialog->nCurrentPage;
        const BenchClock::time_point start = BenchClock::now();
        for (int i = 1; i < total; ++i)
            win32::perform(op::click(control(i % 2 ? IDC_NEXT_BUTTON : IDC_PREVIOUS_BUTTON)));
        reportSeconds(out, secondsSince(start));
        if (open.dialog->nCurrentPage != page || open.dialog->drawnHits.size() != 1)
            throw std::runtime_error("the steps left the first object's page");
    });
}

// Child: one of the far-page runs, timed alone: "choose" the result, "draw" the last page, or
// "read" the last page's content.
int far(const std::string& what, const std::string& file, const std::string& out) {
    return runMeasuredSide([&] {
        OpenDocument open(file);
        const HostPageView pageView = open.view->pageView().handle();
        win32::perform(op::expandTreeItem(control(IDC_RESULT_TREE), {0}));
        const BenchClock::time_point start = BenchClock::now();
        if (what == "choose") {
            win32::perform(op::doubleClickTreeItem(control(IDC_RESULT_TREE), {0, 0}));
        } else if (what == "draw") {
            HostAcroViewPageViewGoToPage(pageView, FarPages - 1);
            open.view->pageView().drawNow();
        } else {
            HostDocument doc = HostAcroViewDocViewGetDocument(open.view->handle());
            HostPage page = HostPDModelAcquirePage(doc, FarPages - 1);
            HostContent content = HostPagePDEContentAcquire(page, 1);
            if (HostPDFEditReadGetElementCount(content) < FarPaths)
                throw std::runtime_error("the last page's content was not read");
            HostPagePDEContentRelease(page, 1);
            HostPDModelReleasePage(page);
        }
        reportSeconds(out, secondsSince(start));
        if (what == "choose" && (HostAcroViewPageViewGetPageNum(pageView) != FarPages - 1 ||
                                 open.dialog->drawnHits.size() != 1))
            throw std::runtime_error("choosing the result did not outline its first object");
    });
}

// The ">>" runs through every object of two documents the child writes (`write`, with each
// size), best of `rounds`, with their labels printed.
std::vector<Run> stepThroughBoth(const std::string& self, const fs::path& work, const char* write,
                                 const char* title, const std::string (&sizes)[2],
                                 const char* const (&labels)[2], int rounds) {
    std::vector<std::vector<std::string>> commands;
    for (const std::string& size : sizes) {
        const std::string file = (work / (std::string("step") + size + ".pdf")).string();
        runProcess({self, write, size, file});
        commands.push_back({self, "--step", file, (work / "step.time").string()});
    }
    const std::vector<Run> runs = bestOfRounds(commands, rounds, reportedRun);
    std::printf("Osmundel \">>\" through every object of a result%s\n", title);
    for (size_t i = 0; i < 2; ++i)
        std::printf("  %s: %.3f s, peak %ld KiB\n", labels[i], runs[i].seconds,
                    runs[i].peakKilobytes);
    return runs;
}

bool compareSteps(const std::string& self, const fs::path& work) {
    const std::vector<Run> runs =
        stepThroughBoth(self, work, "--write-spread", "", {"100", "1000"},
                        {"1,000 objects over 100 pages   ", "10,000 objects over 1,000 pages"}, 3);
    const double ratio = runs[1].seconds / runs[0].seconds;
    std::printf("  ratio: %.2fx (target 12x)\n", ratio);
    return ratio <= 12;
}

// The long spread: its time against the spread a tenth of its size, its peak against as many
// steps that stay on its first page.
bool compareLongSpread(const std::string& self, const fs::path& work) {
    std::vector<std::vector<std::string>> commands;
    const std::string out = (work / "long.time").string();
    for (const char* size : {"1000", "10000"}) {
        const std::string file = (work / (std::string("long") + size + ".pdf")).string();
        runProcess({self, "--write-spread", size, file});
        commands.push_back({self, "--step", file, out});
    }
    commands.push_back({self, "--stay", commands.back()[2], out});
    // The short spread, a tenth of the time, is run more often: its best time is the measure.
    std::vector<Run> runs = bestOfRounds({commands[0]}, 3, reportedRun);
    for (const Run& run : bestOfRounds({commands[1], commands[2]}, 1, reportedRun))
        runs.push_back(run);
    std::printf("Osmundel \">>\" through every object of a result over 10,000 pages\n");
    const char* const labels[] = {"10,000 objects over 1,000 pages     ",
                                  "100,000 objects over 10,000 pages   ",
                                  "as many steps on the first page     "};
    for (size_t i = 0; i < 3; ++i)
        std::printf("  %s: %.3f s, peak %ld KiB\n", labels[i], runs[i].seconds,
                    runs[i].peakKilobytes);
    const double ratio = runs[1].seconds / runs[0].seconds;
    const double above = (runs[1].peakKilobytes - runs[2].peakKilobytes) / 1024.0;
    std::printf("  ratio: %.2fx (target 13x)\n", ratio);
    std::printf("  peak above the steps on the first page: %.1f MB (target 20 MB)\n", above);
    return ratio <= 13 && above <= 20;
}

bool compareOnePage(const std::string& self, const fs::path& work) {
    const std::vector<Run> runs =
        stepThroughBoth(self, work, "--write-one-page", " on one page", {"10000", "20000"},
                        {"10,000 objects", "20,000 objects"}, 2);
    const double ratio = static_cast<double>(runs[1].peakKilobytes) / runs[0].peakKilobytes;
    std::printf("  peak memory ratio: %.2fx (target 1.35x)\n", ratio);
    return ratio <= 1.35;
}

bool compareFar(const std::string& self, const fs::path& work) {
    const std::string file = (work / "far.pdf").string();
    runProcess({self, "--write-far", file});
    const std::string out = (work / "far.time").string();
    const std::vector<Run> runs = bestOfRounds({{self, "--far", "choose", file, out},
                                                {self, "--far", "draw", file, out},
                                                {self, "--far", "read", file, out}},
                                               3, reportedRun);
    const double both = runs[1].seconds + runs[2].seconds;
    std::printf("Osmundel choosing a result on the last of %d pages\n", FarPages);
    std::printf("  choose the result         : %.4f s, peak %ld KiB\n", runs[0].seconds,
                runs[0].peakKilobytes);
    std::printf("  drawing pass of its page  : %.4f s, peak %ld KiB\n", runs[1].seconds,
                runs[1].peakKilobytes);
    std::printf("  reading its page's content: %.4f s, peak %ld KiB\n", runs[2].seconds,
                runs[2].peakKilobytes);
    std::printf("  ratio: %.2fx of drawing and reading together (target 1x)\n",
                runs[0].seconds / both);
    return runs[0].seconds <= both;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--write-spread") == 0) {
        writeSpread(std::atoi(argv[2]), argv[3]);
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "--write-one-page") == 0) {
        writeOnePage(std::atoi(argv[2]), argv[3]);
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--write-far") == 0) {
        writeFar(argv[2]);
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "--step") == 0)
        return step(argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "--stay") == 0)
        return stay(argv[2], argv[3]);
    if (argc == 5 && std::strcmp(argv[1], "--far") == 0)
        return far(argv[2], argv[3], argv[4]);

    bool met = true;
    const int status = runInWorkFolder("bench_preflight", [&](const fs::path& work) {
        // The children's Windows drives live in the work folder, not in the home folder.
        setenv("HALVORN_WIN32_ROOT", (work / "win32").c_str(), 1);
        const std::string self = fs::canonical("/proc/self/exe").string();
        met = compareFar(self, work) && met;
        met = compareSteps(self, work) && met;
        met = compareLongSpread(self, work) && met;
        met = compareOnePage(self, work) && met;
        std::printf(met ? "every target met\n" : "some target missed\n");
    });
    return status == 0 && met ? 0 : 1;
}
