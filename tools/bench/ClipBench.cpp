// A page that sets many clips one after another, each followed by a rectangle drawn inside all
// of them: 10,000 and 30,000 clips, each size against the smaller in the same run. The content
// is acquired, every element's clip asked for its count and its first and last items (a hit
// test on each), the page committed and the content released.
//
//   bench_clip
//
// Each size runs as a process of its own, which times the step alone (the document opened
// before); best of five rounds. Memory is compared as the peak above that of a run of 100
// clips, which holds what every run holds (the program, the document).
#include "ContentFixtures.h"
#include "HostTablesForTests.h"
#include "ProcessRun.h"
#include "document/Documents.h"

#include "host/Host.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const int kSizes[] = {100, 10000, 30000};

std::string clipsFile(const std::string& work, int clips) {
    return work + "/clips" + std::to_string(clips) + ".pdf";
}

// Clip i is a square around the origin, a little smaller each time; the unit rectangle drawn
// after it lies inside every one.
void writeFixtures(const std::string& work) {
    for (int clips : kSizes) {
        std::string content;
        for (int i = 0; i < clips; ++i) {
            const int half = 2 * clips - i;
            const std::string corner = std::to_string(-half), side = std::to_string(2 * half);
            content += corner + " " + corner + " " + side + " " + side + " re W n\n";
            content += "0 0 1 1 re f\n";
        }
        fixtures::writeContentPages(clipsFile(work, clips), {{"clips", {content}}});
    }
}

void walk(int clips, const std::string& work, const std::string& out) {
    useHostTablesDirectly();
    host::Document& doc = host::documents().open(clipsFile(work, clips));
    const BenchClock::time_point start = BenchClock::now();
    HostPage page = HostPDModelAcquirePage(doc.handle(), 0);
    HostContent content = HostPagePDEContentAcquire(page, 1);
    const int32_t count = HostPDFEditReadGetElementCount(content);
    long inside = 0;
    for (int32_t i = 0; i < count; ++i) {
        HostClip clip = HostPDFEditReadGetElementClip(HostPDFEditReadGetElement(content, i));
        const int32_t items = HostPDFEditReadGetClipItemCount(clip);
        if (items != i + 1)
            throw std::runtime_error("element " + std::to_string(i) + " has " +
                                     std::to_string(items) + " clip items");
        for (int32_t item : {0, items / 2, items - 1})
            inside += HostPDFEditReadClipItemContainsPoint(HostPDFEditReadGetClipItem(clip, item),
                                                           1 << 15, 1 << 15);
    }
    HostPagePDEContentCommit(page, 1);
    HostPagePDEContentRelease(page, 1);
    HostPDModelReleasePage(page);
    reportSeconds(out, secondsSince(start));
    if (count != clips || inside != 3L * clips)
        throw std::runtime_error("the clips do not answer as set");
    host::documents().close(doc);
}

bool compare(const std::string& self, const std::string& work) {
    const std::string out = work + "/step.time";
    std::vector<std::vector<std::string>> commands;
    for (int clips : kSizes)
        commands.push_back({self, "--walk", std::to_string(clips), work, out});
    const std::vector<Run> runs = bestOfRounds(commands, 5, reportedRun);
    const double time = runs[2].seconds / runs[1].seconds;
    const long base = runs[0].peakKilobytes;
    const double memory = static_cast<double>(runs[2].peakKilobytes - base) /
                          static_cast<double>(std::max(1L, runs[1].peakKilobytes - base));
    std::printf("clips set one after another: acquire, ask each element's clip, commit\n");
    for (size_t i = 0; i < runs.size(); ++i)
        std::printf("  %6d clips: %.3f s, peak %ld KiB\n", kSizes[i], runs[i].seconds,
                    runs[i].peakKilobytes);
    std::printf("  ratio 30,000/10,000: time %.2fx (target 4x), memory above %d clips' %.2fx "
                "(target 4x)\n",
                time, kSizes[0], memory);
    return time <= 4 && memory <= 4;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--walk") == 0)
        return runMeasuredSide([&] { walk(std::atoi(argv[2]), argv[3], argv[4]); });
    if (argc == 3 && std::strcmp(argv[1], "--write-fixtures") == 0)
        return runMeasuredSide([&] { writeFixtures(argv[2]); });

    bool met = true;
    const int status = runInWorkFolder("bench_clip", [&](const fs::path& work) {
        setenv("HALVORN_WIN32_ROOT", (work / "win32").c_str(), 1);
        const std::string self = fs::canonical("/proc/self/exe").string();
        // Written by a child: a peak counts what a fork copied, so this process stays small.
        runProcess({self, "--write-fixtures", work.string()});
        met = compare(self, work.string());
        std::printf(met ? "every target met\n" : "some target missed\n");
    });
    return status == 0 && met ? 0 : 1;
}
