// Opening a document in a view with the three plug-ins loaded, then closing it, against
// `qpdf --check` (which reads every object and parses every content stream) on the same file,
// in the same run; the bare host opening and closing the same file gives the memory to compare
// with. Then Brevolt's document scan and page markers on 1,000 and 10,000 pages, every tenth
// page holding an object Brevolt screened.
//
//   bench_open_view [PDF...]   (without PDFs: a generated 2,000-page document with forms,
//                               images, a few spot colours, one page with preflight results and
//                               one marked with halftones, and the PDFs under /usr/share/doc
//                               that the tests read)
//
// The open and close are timed inside the host's process after the plug-ins started, so their
// start-up is not counted in the time; the peak memory is the whole process's, start-up and
// plug-ins included. Each side runs as a process of its own.
#include "BrevoltRun.h"
#include "Fixtures.h"
#include "OpenBenchFixtures.h"

#include "DocumentScan.h"
#include "HalftoneReader.h"
#include "HalftoneWriter.h"
#include "ScreenDocData.h"
#include "ScreenDocNotifications.h"
#include "ScreenPageObjects.h"
#include "ScreenServerLink.h"
#include "view/DocViews.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Child: loads the plug-ins of the folder ("-": none), then opens the file in a view and closes
// it; reports the time of the open and close.
int openClose(const std::string& plugins, const std::string& file, const std::string& out) {
    host::PluginLoader loader;
    if (plugins != "-") {
        loader.loadFolder(plugins);
        loader.start();
    }
    const BenchClock::time_point start = BenchClock::now();
    host::docViews().close(host::docViews().open(file));
    reportSeconds(out, secondsSince(start));
    loader.shutdown();
    return 0;
}

std::string scanFile(const std::string& work, int pages) {
    return work + "/screened" + std::to_string(pages) + ".pdf";
}

// Child: writes a document of that many text pages whose every tenth page holds an object
// screened by Brevolt (one of its own, CMYK rows), saved with the page markers.
int writeScreened(int pages, const std::string& work) {
    const std::string text = work + "/text" + std::to_string(pages) + ".pdf";
    fixtures::writeTextPages(text, pages);
    host::PluginLoader loader;
    startBrevoltWithServer(loader);
    host::DocView& docView = host::docViews().open(text);
    const HostDocView view = docView.handle();
    ScreenDocData& data = *FindScreenDocData(view);
    data.bScanned = 1;
    for (int page = 0; page < pages; page += 10) {
        ObjectGroupEntry entry;
        entry.strName = "Object" + std::to_string(page / 10 + 1);
        entry.vecObjectPaths = {{page, 0}};
        for (const char* colorant : {"Cyan", "Magenta", "Yellow", "Black", "Default"})
            entry.vecSeparations.push_back(
                {colorant, "Round", "45.0", "175", "1024", "--", "--", "--"});
        entry.strCalibrationCurve = entry.strToneCurve = kNoCurveName;
        entry.strIntendedPressCurve = entry.strActualPressCurve = kNoCurveName;
        data.pObjectList->AddEntry(entry);
        ApplyScreensToObjects(view, entry.vecObjectPaths, entry);
    }
    host::docViews().save(docView, scanFile(work, pages));
    host::docViews().closeAll();
    loader.shutdown();
    return 0;
}

// Child: Brevolt linked in, the document writeScreened() wrote; reports the time of the
// document scan, which reads every screened object back, and of the page markers of a save.
int scan(int pages, const std::string& work, const std::string& out) {
    host::PluginLoader loader;
    startBrevolt(loader);
    const HostDocView view = host::docViews().open(scanFile(work, pages)).handle();
    const HostDocument doc = HostAcroViewDocViewGetDocument(view);
    // Every page and its content stream are read before, as the plug-ins' opening does
    // (Tarnwick's inks acquire each page, Osmundel reads each content): the scan at the first
    // use of a tool finds them read from the file.
    const HostAtom contents = HostCoreAtomFromString("Contents");
    for (int index = 0; index < pages; ++index) {
        const HostPage page = HostPDModelAcquirePage(doc, index);
        HostCosGetTypeCode(HostCosGetDictValue(HostPDModelGetPageDict(page), contents));
        HostPDModelReleasePage(page);
    }
    const BenchClock::time_point start = BenchClock::now();
    ScanDocumentScreens(view);
    ScreenDocData& data = *FindScreenDocData(view);
    data.bScanned = 1;
    MarkHalftonePages(doc, nullptr);
    reportSeconds(out, secondsSince(start));
    if (data.pObjectList->GetEntries().size() != static_cast<size_t>((pages + 9) / 10))
        throw std::runtime_error("the scan did not find every screened object");
    host::docViews().closeAll();
    loader.shutdown();
    return 0;
}

std::vector<std::string> installedPdfs() {
    std::vector<std::string> found;
    std::error_code error;
    const auto options = fs::directory_options::skip_permission_denied;
    for (auto it = fs::recursive_directory_iterator("/usr/share/doc", options, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file() && it->path().extension() == ".pdf")
            found.push_back(it->path().string());
    std::sort(found.begin(), found.end());
    return found;
}

bool compareOpen(const std::string& self, const std::string& plugins, const std::string& file,
                 const std::string& work) {
    const std::string out = work + "/open.time";
    // A short file opens in a few milliseconds, and this machine has stretches of a second or
    // more in which such a run takes half as long again: nine rounds keep them out of the ratio.
    const int rounds = 9;
    const std::vector<Run> qpdf = bestOfRounds({{"qpdf", "--check", file}}, rounds);
    const std::vector<Run> host = bestOfRounds(
        {{self, "--open-close", plugins, file, out}, {self, "--open-close", "-", file, out}},
        rounds, reportedRun);
    const double time = host[0].seconds / qpdf[0].seconds;
    const double memory = static_cast<double>(host[0].peakKilobytes) / host[1].peakKilobytes;
    std::printf("%s (%ju bytes)\n", file.c_str(), static_cast<uintmax_t>(fs::file_size(file)));
    std::printf("  qpdf --check             : %.3f s\n", qpdf[0].seconds);
    std::printf("  open+close, plug-ins     : %.3f s, peak %ld KiB\n", host[0].seconds,
                host[0].peakKilobytes);
    std::printf("  open+close, bare host    : %.3f s, peak %ld KiB\n", host[1].seconds,
                host[1].peakKilobytes);
    std::printf("  ratio: time %.2fx (target 0.30x), memory %.2fx (target 1.50x)\n", time, memory);
    return time <= 0.3 && memory <= 1.5;
}

bool compareScans(const std::string& self, const std::string& work) {
    const std::string out = work + "/scan.time";
    for (const char* pages : {"1000", "10000"})
        runProcess({self, "--write-screened", pages, work});
    // The 1,000-page run takes milliseconds: more rounds keep a stray delay out of the ratio.
    const std::vector<Run> runs =
        bestOfRounds({{self, "--scan", "1000", work, out}, {self, "--scan", "10000", work, out}}, 5,
                     reportedRun);
    const double ratio = runs[1].seconds / runs[0].seconds;
    const double limit = kServerPolls * kServerPollMs / 1000.0;
    std::printf("Brevolt scan and page markers\n");
    std::printf("  1,000 pages : %.3f s\n", runs[0].seconds);
    std::printf("  10,000 pages: %.3f s (the server wait limit is %.0f s)\n", runs[1].seconds,
                limit);
    std::printf("  ratio: %.2fx (target 12x)\n", ratio);
    return ratio <= 12 && runs[1].seconds < limit / 10;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--open-close") == 0)
        return openClose(argv[2], argv[3], argv[4]);
    if (argc == 4 && std::strcmp(argv[1], "--write-screened") == 0)
        return writeScreened(std::atoi(argv[2]), argv[3]);
    if (argc == 5 && std::strcmp(argv[1], "--scan") == 0)
        return scan(std::atoi(argv[2]), argv[3], argv[4]);
    if (argc == 3 && std::strcmp(argv[1], "--write-fixture") == 0) {
        fixtures::writeOpenBenchDocument(argv[2], 2000);
        return 0;
    }

    bool met = true;
    const int status = runInWorkFolder("bench_open_view", [&](const fs::path& work) {
        // The children's Windows drives live in the work folder, not in the home folder.
        setenv("HALVORN_WIN32_ROOT", (work / "win32").c_str(), 1);
        const std::string self = fs::canonical("/proc/self/exe").string();
        const std::string plugins = HALVORN_PLUGIN_DIR;
        std::vector<std::string> files(argv + 1, argv + argc);
        if (files.empty()) {
            files.push_back((work / "generated.pdf").string());
            // Written by a child: a peak counts what a fork copied, so this process stays small.
            runProcess({self, "--write-fixture", files.back()});
            for (const std::string& pdf : installedPdfs())
                files.push_back(pdf);
        }
        for (const std::string& file : files)
            met = compareOpen(self, plugins, file, work.string()) && met;
        met = compareScans(self, work.string()) && met;
        std::printf(met ? "every target met\n" : "some target missed\n");
    });
    return status == 0 && met ? 0 : 1;
}
