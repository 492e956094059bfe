// Brevolt on a page drawing a long chain of nested forms, each drawing one small square
// (fixtures::squareChain): the rectangle tool picks every square, and the object-or-group dialog
// makes them one group ("Settings", "Ok" in the settings window, "Ok"), whose screens are written
// into every form of the chain. Chains of 300 and 3,000 forms, and of 500 forms each inside 100
// levels of marked content. The opening of the document, the pick and the dialog with its commit
// are each timed alone, with their sum, and the peak memory of each run is compared; the document
// is then saved, and every content operator of the file must still be in the saved one, with a
// "gs" for each square and no more drawing.
//
//   bench_screen_chain
//
// Each size runs as a process of its own; best of three rounds.
#include "BrevoltRun.h"
#include "ContentOperators.h"
#include "ScreenFixtures.h"

#include "KelvostSettingsIds.h"
#include "ObjectDialogIds.h"
#include "view/Menus.h"

#include <win32/Operator.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Chain {
    int forms;
    int levels;
};

std::string chainFile(const std::string& work, const Chain& chain) {
    return work + "/chain" + std::to_string(chain.forms) + "x" + std::to_string(chain.levels) +
           ".pdf";
}

std::string savedFile(const std::string& work, const Chain& chain) {
    return chainFile(work, chain) + ".saved.pdf";
}

// Child: the chain picked and made one group; the open, the pick, the dialog with its commit
// and the sum of the three reported, then the document saved.
void pickAndCommit(const Chain& chain, const std::string& work, const std::string& out) {
    host::PluginLoader loader;
    startBrevoltWithServer(loader);
    namespace op = win32::op;
    const BenchClock::time_point start = BenchClock::now();
    host::DocView& docView = host::docViews().open(chainFile(work, chain));
    const double open = secondsSince(start);
    const BenchClock::time_point pickStart = BenchClock::now();
    if (pickAll(docView) != static_cast<size_t>(chain.forms))
        throw std::runtime_error("the rectangle did not pick every square");
    const double pick = secondsSince(pickStart);
    const win32::Target dialog = win32::Target::dialog(IDD_OBJECT_GROUP);
    queue(op::click(dialog.control(IDC_GROUP_SETTING)));
    queue(op::click(win32::Target::dialog(IDD_KELVOST_SETTINGS).control(IDOK)));
    queue(op::click(dialog.control(IDOK)));
    const BenchClock::time_point commitStart = BenchClock::now();
    host::menus().choose(host::menus().findItem("Kelvost:Settings"));
    const double commit = secondsSince(commitStart);
    expectEmptyQueue();
    const ObjectGroupEntry* group =
        FindScreenDocData(docView.handle())->pObjectList->FindEntry("Group1");
    if (group == nullptr || group->vecObjectPaths.size() != static_cast<size_t>(chain.forms))
        throw std::runtime_error("the group does not hold every square");
    reportValues(out, {open, pick, commit, open + pick + commit});
    host::docViews().save(docView, savedFile(work, chain));
    host::docViews().closeAll();
    loader.shutdown();
}

// Every operator of the chain's forms is in the saved forms at least as often: the writer may
// add the saving and restoring of graphic states and the colours around the "gs" it sets each
// square's screen by, but it draws, places and marks nothing more.
void expectOperatorsKept(const std::string& work, const Chain& chain) {
    std::map<std::string, int> before = formOperatorCounts(chainFile(work, chain));
    std::map<std::string, int> after = formOperatorCounts(savedFile(work, chain));
    bool kept = after["gs"] >= chain.forms;
    for (const auto& [op, count] : before)
        kept = kept && after[op] >= count;
    for (const char* op : {"re", "f", "BI", "EI", "cm", "Do", "BMC", "EMC"})
        kept = kept && after[op] == before[op];
    if (!kept) {
        for (const auto& [op, count] : after)
            std::printf("  operator %s: %d in the file, %d saved\n", op.c_str(), before[op], count);
        throw std::runtime_error("the saved chain lost operators, or gained drawing");
    }
}

struct Measured {
    std::vector<double> spans; // open, pick, dialog and commit, sum
    long peakKilobytes = 0;
};

std::vector<Measured> measure(const std::string& self, const std::string& work,
                              const std::vector<Chain>& chains, int rounds) {
    const std::string out = work + "/step.time";
    std::vector<Measured> best(chains.size(), Measured{std::vector<double>(4, 1e9), 0});
    for (int round = -1; round < rounds; ++round) { // round -1 warms the page cache
        for (size_t i = 0; i < chains.size(); ++i) {
            const Run run = runProcess({self, "--chain", std::to_string(chains[i].forms),
                                        std::to_string(chains[i].levels), work, out});
            const std::vector<double> spans = readValues(out);
            if (spans.size() < 4)
                throw std::runtime_error("a child reported no time");
            if (round < 0)
                continue;
            for (size_t span = 0; span < 4; ++span)
                best[i].spans[span] = std::min(best[i].spans[span], spans[span]);
            best[i].peakKilobytes = std::max(best[i].peakKilobytes, run.peakKilobytes);
        }
    }
    for (const Chain& chain : chains)
        expectOperatorsKept(work, chain);
    return best;
}

void printMeasured(const char* label, const Measured& m) {
    std::printf("  %s: open %.3f s, pick %.3f s, dialog and commit %.3f s, sum %.3f s, "
                "peak %ld KiB\n",
                label, m.spans[0], m.spans[1], m.spans[2], m.spans[3], m.peakKilobytes);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 6 && std::strcmp(argv[1], "--chain") == 0)
        return runMeasuredSide([&] {
            pickAndCommit({std::atoi(argv[2]), std::atoi(argv[3])}, argv[4], argv[5]);
        });
    const std::vector<Chain> chains = {{300, 0}, {3000, 0}, {500, 100}};
    if (argc == 3 && std::strcmp(argv[1], "--write-fixtures") == 0) {
        for (const Chain& chain : chains)
            fixtures::writePreflightDocument(chainFile(argv[2], chain),
                                             fixtures::squareChain(chain.forms, chain.levels));
        return 0;
    }

    bool met = true;
    const int status = runInWorkFolder("bench_screen_chain", [&](const fs::path& work) {
        setenv("HALVORN_WIN32_ROOT", (work / "win32").c_str(), 1);
        const std::string self = fs::canonical("/proc/self/exe").string();
        runProcess({self, "--write-fixtures", work.string()});
        const std::vector<Measured> runs = measure(self, work.string(), chains, 3);
        std::printf("Brevolt rectangle pick of a chain of forms, made one group and committed\n");
        printMeasured("300 forms  ", runs[0]);
        printMeasured("3,000 forms", runs[1]);
        const double pickRatio =
            (runs[1].spans[1] + runs[1].spans[2]) / (runs[0].spans[1] + runs[0].spans[2]);
        const double sumRatio = runs[1].spans[3] / runs[0].spans[3];
        const double memoryRatio =
            static_cast<double>(runs[1].peakKilobytes) / static_cast<double>(runs[0].peakKilobytes);
        std::printf("  ratio 3,000/300: pick and commit %.2fx (target 15x), with the open %.2fx "
                    "(target 15x), peak %.2fx (target 15x)\n",
                    pickRatio, sumRatio, memoryRatio);
        std::printf("Brevolt the same on a chain of 500 forms, each inside 100 levels of marked "
                    "content (%ju bytes)\n",
                    static_cast<uintmax_t>(fs::file_size(chainFile(work.string(), chains[2]))));
        printMeasured("500 x 100  ", runs[2]);
        const double deepMemory =
            static_cast<double>(runs[2].peakKilobytes) / static_cast<double>(runs[0].peakKilobytes);
        std::printf("  pick and commit %.3f s (target 3 s); peak %.2fx that of 300 forms (target "
                    "3x: a square's 100 levels cost no more than its own way down)\n",
                    runs[2].spans[1] + runs[2].spans[2], deepMemory);
        std::printf("every content operator kept in each saved chain\n");
        met = pickRatio <= 15 && sumRatio <= 15 && memoryRatio <= 15 &&
              runs[2].spans[1] + runs[2].spans[2] <= 3 && deepMemory <= 3;
        std::printf(met ? "every target met\n" : "some target missed\n");
    });
    return status == 0 && met ? 0 : 1;
}
