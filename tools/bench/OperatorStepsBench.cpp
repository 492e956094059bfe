// Operator steps with the three plug-ins loaded, each run by script lines as the operator gives
// them, in processes of their own:
//  - long documents: the first use of Tarnwick's zone tool (a zone dragged on page 1), a
//    drawing pass and a Brevolt pick on page 1, on 1,000, 10,000 and 100,000 generated pages;
//  - many zones: 100 and 1,000 trap zones added on one page, time and peak memory above the
//    open document;
//  - a document of 1,000 pages with a content stream and fonts on each: the open in a view, and
//    the open with the first use of the zone tool, against `qpdf --check` on the same file
//    (time and peak memory);
//  - dialogs opened and closed: 300 rounds of opening and cancelling Trap Preferences, and 300
//    documents with preflight results opened (Osmundel shows its results dialog) and closed, the
//    peak memory of each against 30 rounds;
//  - a long run: 300 rounds of open, zone, pick, save and close of a generated document of 200
//    pages (about 150 elements on each, text in fonts of its own), each round also opening and
//    closing Tarnwick's Trap Preferences and Brevolt's about box, and opening a document with
//    preflight results, showing Osmundel's results dialog and closing the document; the memory
//    in use after round 10 and after round 300;
//  - a zone added and undone 3,000 and 10,000 times on page 1 of the sample: the peak memory of
//    each run (the script's lines are given one by one, so only what the cycles leave counts).
//
//   bench_operator_steps [open|long|zones|dialogs|rounds|undo ...]   (no section: every one)
#include "Fixtures.h"
#include "OpenBenchFixtures.h"
#include "PreflightFixtures.h"
#include "ProcessRun.h"
#include "ScriptRunner.h"
#include "ServerIniFile.h"

#include "loader/PluginLoader.h"
#include "view/DocViews.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM").
long statusKilobytes(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0)
            return std::atol(line.c_str() + prefix.size());
    return 0;
}

// The heap the process holds for its objects, in KiB.
long heapInUseKilobytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

// The plug-ins of the build started, Brevolt's server answering, script lines run in turn.
class Operator {
public:
    explicit Operator(const fs::path& folder) : runner_(discard_, folder) {
        writeServerIni();
        loader_.loadFolder(HALVORN_PLUGIN_DIR);
        loader_.start();
    }
    ~Operator() {
        host::docViews().closeAll();
        loader_.shutdown();
    }
    void run(const std::string& line) {
        std::istringstream script(line + "\n");
        runner_.run(script);
    }

private:
    std::ostringstream discard_;
    host::PluginLoader loader_;
    plughost::ScriptRunner runner_;
};

// Child: the first use of the zone tool, a drawing pass and a pick, each on page 1.
int steps(const fs::path& file, const std::string& out) {
    Operator op(file.parent_path());
    op.run("open " + file.filename().string());
    auto timed = [&](auto&& step) {
        const BenchClock::time_point start = BenchClock::now();
        step();
        return secondsSince(start);
    };
    const double zone = timed([&] {
        op.run("menu \"HLVN:Rectangular Zone\"");
        op.run("drag 1 100 500 200 600");
    });
    // A pass takes microseconds: the mean of many is measured, not the clock's resolution.
    const int passes = 1000;
    const double pass = timed([&] {
                            for (int i = 0; i < passes; ++i)
                                host::docViews().active()->pageView().drawNow();
                        }) /
                        passes;
    const double pick = timed([&] {
        op.run("tool HLVN:XPointerTool");
        op.run("click 1 90 708");
    });
    reportValues(out, {zone, pass, pick});
    return 0;
}

// Child: opens the file in a view, then, with "zone", uses the zone tool once on page 1; reports
// the time of the open and of the zone.
int openZone(const fs::path& file, bool zone, const std::string& out) {
    Operator op(file.parent_path());
    BenchClock::time_point start = BenchClock::now();
    op.run("open " + file.filename().string());
    const double open = secondsSince(start);
    start = BenchClock::now();
    if (zone) {
        op.run("menu \"HLVN:Rectangular Zone\"");
        op.run("drag 1 100 500 200 600");
    }
    reportValues(out, {open, secondsSince(start)});
    return 0;
}

// The drag of the n-th of many zones on page 1 of a letter page: pressed at its left end, far
// from every zone's enable marker (at a zone's right end) and from the corner handles of the
// zone made before it (20 points lower or higher), so each drag makes a zone.
std::string zoneDrag(int n) {
    const int x = 20 + n % 20;
    const int y = 100 + n % 30 * 20;
    return "drag 1 " + std::to_string(x) + " " + std::to_string(y) + " " +
           std::to_string(400 + n % 7) + " " + std::to_string(y + 10);
}

// The zones the last drawing pass of the front view drew a form for.
size_t formsOfLastPass() {
    size_t forms = 0;
    for (const host::DrawingEntry& e : host::docViews().active()->pageView().drawingLog()) {
        if (e.kind == host::DrawingEntry::PassBegin)
            forms = 0;
        forms += e.kind == host::DrawingEntry::CosForm;
    }
    return forms;
}

// Child: zones added one by one on page 1; the time, and the peak memory above the open
// document.
int zones(int count, const fs::path& file, const std::string& out) {
    Operator op(file.parent_path());
    op.run("open " + file.filename().string());
    host::docViews().idle();
    const long open = statusKilobytes("VmRSS");
    const BenchClock::time_point start = BenchClock::now();
    op.run("menu \"HLVN:Rectangular Zone\"");
    for (int n = 0; n < count; ++n)
        op.run(zoneDrag(n));
    const double seconds = secondsSince(start);
    host::docViews().active()->pageView().drawNow();
    if (formsOfLastPass() != static_cast<size_t>(count))
        throw std::runtime_error("the view shows " + std::to_string(formsOfLastPass()) +
                                 " zones, not " + std::to_string(count));
    reportValues(out, {seconds, static_cast<double>(statusKilobytes("VmHWM") - open)});
    return 0;
}

// The document with preflight results the dialog rounds open, next to the other files.
constexpr const char* kPreflightDocument = "preflight.pdf";

// Trap Preferences opened and cancelled, and with brevoltToo Brevolt's about box opened and
// clicked away.
void openAndCloseDialogs(Operator& op, bool brevoltToo) {
    op.run("dialog \"Trap Preferences\" click 2\nmenu \"HLVN:Trap Preferences\"");
    if (brevoltToo)
        op.run("dialog 221 click\nmenu Kelvost:About");
}

// The document with preflight results opened, Osmundel's results dialog shown (drawn, as into a
// picture of it in the folder), and the document closed.
void openAndClosePreflightDocument(Operator& op, const fs::path& folder) {
    op.run(std::string("open ") + kPreflightDocument);
    op.run("picture dialog 104 " + (folder / "results.png").string());
    op.run("close");
}

// Child: rounds of a dialog opened and closed next to the open sample, "trap" (Trap
// Preferences) or "preflight" (a document with preflight results and Osmundel's results
// dialog); the parent measures the peak memory.
int dialogRounds(const std::string& kind, int count, const fs::path& sample) {
    Operator op(sample.parent_path());
    op.run("open " + sample.filename().string());
    for (int round = 0; round < count; ++round) {
        if (kind == "trap")
            openAndCloseDialogs(op, false);
        else
            openAndClosePreflightDocument(op, sample.parent_path());
    }
    return 0;
}

// Child: rounds of open, zone, pick, the dialogs of the three plug-ins, save and close; the
// heap in use and the resident memory after round 10 and after the last round.
int rounds(int count, const fs::path& file, const std::string& out) {
    Operator op(file.parent_path());
    const std::string saved = (file.parent_path() / "round.pdf").string();
    std::vector<double> memory;
    for (int round = 1; round <= count; ++round) {
        op.run("open " + file.filename().string());
        op.run("menu \"HLVN:Rectangular Zone\"");
        op.run("drag 1 100 500 200 600");
        op.run("tool HLVN:XPointerTool");
        op.run("click 1 100 700");
        openAndCloseDialogs(op, true);
        op.run("save-as " + saved);
        op.run("close");
        openAndClosePreflightDocument(op, file.parent_path());
        if (round == 10 || round == count) {
            malloc_trim(0);
            memory.push_back(static_cast<double>(heapInUseKilobytes()));
            memory.push_back(static_cast<double>(statusKilobytes("VmRSS")));
        }
    }
    reportValues(out, memory);
    return 0;
}

// Child: a zone dragged on page 1 and undone, again and again; the peak memory of the process.
int zoneUndoCycles(int cycles, const fs::path& file, const std::string& out) {
    Operator op(file.parent_path());
    op.run("open " + file.filename().string());
    op.run("menu \"HLVN:Rectangular Zone\"");
    for (int n = 1; n <= cycles; ++n) {
        op.run("drag 1 100 500 200 600");
        if (n == cycles && formsOfLastPass() != 1)
            throw std::runtime_error("the drag drew no zone");
        op.run("undo");
    }
    host::docViews().active()->pageView().drawNow();
    if (formsOfLastPass() != 0)
        throw std::runtime_error("the undo left the zone");
    reportValues(out, {static_cast<double>(statusKilobytes("VmHWM"))});
    return 0;
}

// The lowest of each reported value over the rounds, after one warm-up run, with the highest
// peak memory of the process; a child that reports fewer than `needed` values fails the bench.
std::pair<std::vector<double>, long> bestWithPeak(const std::vector<std::string>& command,
                                                  int rounds, size_t needed = 1) {
    runProcess(command);
    std::vector<double> best;
    long peak = 0;
    for (int round = 0; round < rounds; ++round) {
        const Run run = runProcess(command);
        peak = std::max(peak, run.peakKilobytes);
        const std::vector<double> values = readValues(command.back());
        if (best.empty())
            best = values;
        for (size_t i = 0; i < values.size() && i < best.size(); ++i)
            best[i] = std::min(best[i], values[i]);
    }
    if (best.size() < needed)
        throw std::runtime_error(command[0] + " reported nothing");
    return {best, peak};
}

// The lowest of each value over the rounds, after one warm-up run.
std::vector<double> bestOf(const std::vector<std::string>& command, int rounds) {
    return bestWithPeak(command, rounds).first;
}

bool ratioLine(const char* what, double ratio, double target) {
    const bool met = ratio <= target;
    std::printf("  %-40s ratio %7.2fx (target %gx) %s\n", what, ratio, target,
                met ? "met" : "MISSED");
    return met;
}

bool longDocuments(const std::string& self, const fs::path& work) {
    const int sizes[] = {1000, 10000, 100000};
    std::vector<std::vector<double>> times;
    for (int pages : sizes) {
        const std::string file = (work / ("text" + std::to_string(pages) + ".pdf")).string();
        runProcess({self, "--write-text", std::to_string(pages), file});
        times.push_back(bestOf({self, "--steps", file, (work / "steps.out").string()}, 3));
    }
    std::printf("Long documents: zone tool first use, drawing pass, pick on page 1\n");
    const char* names[] = {"zone tool", "drawing pass", "pick"};
    for (size_t i = 0; i < 3; ++i)
        std::printf("  %-13s 1,000: %.6f s  10,000: %.6f s  100,000: %.6f s\n", names[i],
                    times[0][i], times[1][i], times[2][i]);
    bool met = true;
    for (size_t i = 0; i < 3; ++i) {
        const std::string first = std::string(names[i]) + ", 100,000 / 10,000 pages";
        const std::string second = std::string(names[i]) + ", 10,000 / 1,000 pages";
        met = ratioLine(first.c_str(), times[2][i] / times[1][i], 12) && met;
        met = ratioLine(second.c_str(), times[1][i] / times[0][i], 12) && met;
    }
    return met;
}

bool openAndFirstZone(const std::string& self, const fs::path& work) {
    const std::string file = (work / "open1000.pdf").string();
    runProcess({self, "--write-open", "1000", file});
    const std::string out = (work / "open.out").string();
    const Run check = bestOfRounds({{"qpdf", "--check", file}}, 3)[0];
    const auto [open, openPeak] = bestWithPeak({self, "--open-zone", file, "open", out}, 3, 2);
    const auto [zone, zonePeak] = bestWithPeak({self, "--open-zone", file, "zone", out}, 3, 2);
    std::printf("Open in a view with the three plug-ins, 1,000 pages (%ju bytes)\n",
                static_cast<uintmax_t>(fs::file_size(file)));
    std::printf("  qpdf --check          : %.3f s, peak %ld KiB\n", check.seconds,
                check.peakKilobytes);
    std::printf("  open                  : %.3f s, peak %ld KiB\n", open[0], openPeak);
    std::printf("  open, then first zone : %.3f s + %.3f s = %.3f s, peak %ld KiB\n", zone[0],
                zone[1], zone[0] + zone[1], zonePeak);
    bool met = ratioLine("open time / qpdf --check", open[0] / check.seconds, 0.15);
    met = ratioLine("open peak memory / qpdf --check",
                    static_cast<double>(openPeak) / check.peakKilobytes, 0.3) &&
          met;
    met = ratioLine("open + first zone time / qpdf --check", (zone[0] + zone[1]) / check.seconds,
                    0.3) &&
          met;
    return met;
}

bool manyZones(const std::string& self, const fs::path& sample, const fs::path& work) {
    const std::string out = (work / "zones.out").string();
    const std::vector<double> few = bestOf({self, "--zones", "100", sample.string(), out}, 3);
    const std::vector<double> many = bestOf({self, "--zones", "1000", sample.string(), out}, 3);
    std::printf("Trap zones added on one page\n");
    std::printf("  100 zones  : %.3f s, peak %.0f KiB above the open document\n", few[0], few[1]);
    std::printf("  1,000 zones: %.3f s, peak %.0f KiB above the open document\n", many[0], many[1]);
    const bool time = ratioLine("time, 1,000 / 100 zones", many[0] / few[0], 70);
    const bool memory =
        ratioLine("peak memory, 1,000 / 100 zones", many[1] / std::max(few[1], 1.0), 12);
    return time && memory;
}

// The lowest peak memory of the command over the runs, after one warm-up run.
long lowestPeak(const std::vector<std::string>& command, int runs) {
    runProcess(command);
    long lowest = 0;
    for (int run = 0; run < runs; ++run) {
        const long peak = runProcess(command).peakKilobytes;
        lowest = run == 0 ? peak : std::min(lowest, peak);
    }
    return lowest;
}

bool dialogPeaks(const std::string& self, const fs::path& sample) {
    struct Kind {
        const char* name;
        const char* title;
    };
    const Kind kinds[] = {
        {"trap", "Trap Preferences opened and cancelled"},
        {"preflight", "documents with preflight results opened, results dialog shown, closed"},
    };
    bool met = true;
    for (const Kind& kind : kinds) {
        const auto peak = [&](int count) {
            return lowestPeak(
                {self, "--dialog-rounds", kind.name, std::to_string(count), sample.string()}, 3);
        };
        const long few = peak(30), many = peak(300);
        std::printf("%s\n", kind.title);
        std::printf("  30 rounds : peak %ld KiB\n", few);
        std::printf("  300 rounds: peak %ld KiB\n", many);
        const double grown = static_cast<double>(many - few) / 1024;
        const bool within = grown <= 3.0;
        std::printf("  peak grown: %.3f MB (target 3 MB) %s\n", grown, within ? "met" : "MISSED");
        met = within && met;
    }
    return met;
}

bool longRun(const std::string& self, const fs::path& work) {
    const fs::path document = work / "rounds200.pdf";
    runProcess({self, "--write-open", "200", document.string()});
    const std::vector<double> memory =
        bestOf({self, "--rounds", "300", document.string(), (work / "rounds.out").string()}, 3);
    std::printf("300 rounds of open, zone, pick, Trap Preferences and Brevolt's about box opened "
                "and closed, save, close of %s (200 pages), then %s opened, its results dialog "
                "shown, closed\n",
                document.filename().c_str(), kPreflightDocument);
    std::printf("  after round 10 : heap in use %.0f KiB, resident %.0f KiB\n", memory[0],
                memory[1]);
    std::printf("  after round 300: heap in use %.0f KiB, resident %.0f KiB\n", memory[2],
                memory[3]);
    const double grown = (memory[2] - memory[0]) / 1024;
    const bool met = grown <= 2.0;
    std::printf("  heap grown: %.3f MB (target 2 MB) %s\n", grown, met ? "met" : "MISSED");
    return met;
}

bool zoneUndo(const std::string& self, const fs::path& sample, const fs::path& work) {
    const std::string out = (work / "cycles.out").string();
    const double few = bestOf({self, "--zone-undo", "3000", sample.string(), out}, 3)[0];
    const double many = bestOf({self, "--zone-undo", "10000", sample.string(), out}, 3)[0];
    std::printf("A zone added and undone on page 1 of %s\n", sample.filename().c_str());
    std::printf("  3,000 cycles : peak %.0f KiB\n", few);
    std::printf("  10,000 cycles: peak %.0f KiB\n", many);
    const double grown = (many - few) / 1024;
    const bool met = grown <= 5.0;
    std::printf("  peak grown: %.3f MB (target 5 MB) %s\n", grown, met ? "met" : "MISSED");
    return met;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--write-text") == 0) {
        fixtures::writeTextPages(argv[3], std::atoi(argv[2]));
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "--write-open") == 0) {
        fixtures::writeOpenBenchDocument(argv[3], std::atoi(argv[2]), true);
        return 0;
    }
    if (argc == 5 && std::strcmp(argv[1], "--open-zone") == 0)
        return runMeasuredSide(
            [&] { openZone(argv[2], std::strcmp(argv[3], "zone") == 0, argv[4]); });
    if (argc == 4 && std::strcmp(argv[1], "--steps") == 0)
        return runMeasuredSide([&] { steps(argv[2], argv[3]); });
    if (argc == 5 && std::strcmp(argv[1], "--zones") == 0)
        return runMeasuredSide([&] { zones(std::atoi(argv[2]), argv[3], argv[4]); });
    if (argc == 5 && std::strcmp(argv[1], "--zone-undo") == 0)
        return runMeasuredSide([&] { zoneUndoCycles(std::atoi(argv[2]), argv[3], argv[4]); });
    if (argc == 5 && std::strcmp(argv[1], "--rounds") == 0)
        return runMeasuredSide([&] { rounds(std::atoi(argv[2]), argv[3], argv[4]); });
    if (argc == 5 && std::strcmp(argv[1], "--dialog-rounds") == 0)
        return runMeasuredSide([&] { dialogRounds(argv[2], std::atoi(argv[3]), argv[4]); });

    const std::vector<std::string> sections(argv + 1, argv + argc);
    const std::vector<std::string> known = {"open", "long", "zones", "dialogs", "rounds", "undo"};
    for (const std::string& section : sections)
        if (std::find(known.begin(), known.end(), section) == known.end()) {
            std::fprintf(stderr,
                         "bench_operator_steps: no section %s\nusage: bench_operator_steps "
                         "[open|long|zones|dialogs|rounds|undo ...]\n",
                         section.c_str());
            return 2;
        }
    const auto wanted = [&](const char* section) {
        return sections.empty() ||
               std::find(sections.begin(), sections.end(), section) != sections.end();
    };
    bool met = true;
    const int status = runInWorkFolder("bench_operator_steps", [&](const fs::path& work) {
        // The children's Windows drives live in the work folder, not in the home folder.
        setenv("HALVORN_WIN32_ROOT", (work / "win32").c_str(), 1);
        const std::string self = fs::canonical("/proc/self/exe").string();
        const fs::path sample = work / "sample.pdf";
        fs::copy_file(HALVORN_SAMPLE_PDF, sample);
        fixtures::writePreflightDocument((work / kPreflightDocument).string(),
                                         fixtures::preflightSample());
        if (wanted("open"))
            met = openAndFirstZone(self, work) && met;
        if (wanted("long"))
            met = longDocuments(self, work) && met;
        if (wanted("zones"))
            met = manyZones(self, sample, work) && met;
        if (wanted("dialogs"))
            met = dialogPeaks(self, sample) && met;
        if (wanted("rounds"))
            met = longRun(self, work) && met;
        if (wanted("undo"))
            met = zoneUndo(self, sample, work) && met;
        std::printf(met ? "every target met\n" : "some target missed\n");
    });
    return status == 0 && met ? 0 : 1;
}
