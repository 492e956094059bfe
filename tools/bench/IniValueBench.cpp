// Tarnwick's parameter-set file with one long value: a set whose step limit holds 100 KB of
// digits against one holding 1 MB, read through the skeleton's INI reader as the trap settings
// read a set. The ten times longer value must load within 12 times the time; a normal set file
// is timed beside them.
//
//   bench_ini_value
//
// Best of nine rounds, the three files taking turns, in one process: each load reads its file
// afresh from the page cache, as every read of a profile does.
#include "ParamSetFile.h"
#include "ProcessRun.h"

#include <win32/PathRoot.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRounds = 9;
constexpr double kTarget = 12.0;

// A parameter-set file with every field written, its step limit then made long (a value out
// of range, so the set reads its default there).
void writeSetFile(const char* path, size_t valueLength) {
    TrapParamSet set;
    if (!WriteParamSetFile(set, path))
        throw std::runtime_error(std::string("cannot write ") + path);
    if (valueLength > 0 && !WritePrivateProfileStringA("TrapRules", "nStepLimit",
                                                       std::string(valueLength, '7').c_str(), path))
        throw std::runtime_error(std::string("cannot write the long value into ") + path);
}

double loadSeconds(const char* path) {
    TrapParamSet set;
    const BenchClock::time_point start = BenchClock::now();
    if (!ReadParamSetFile(set, path))
        throw std::runtime_error(std::string("cannot read ") + path);
    return secondsSince(start);
}

} // namespace

int main() {
    return runInWorkFolder("bench_ini_value", [](const std::filesystem::path& work) {
        Win32SetPathRoot(work.c_str());
        std::filesystem::create_directories(work / "C" / "Sets");
        struct File {
            const char* label;
            const char* path;
            size_t valueLength;
            double best = 1e9;
        };
        File files[] = {{"a normal set", "C:\\Sets\\normal.etp", 0},
                        {"a 100 KB value", "C:\\Sets\\long100k.etp", 100 * 1024},
                        {"a 1 MB value", "C:\\Sets\\long1m.etp", 1024 * 1024}};
        for (File& file : files) {
            writeSetFile(file.path, file.valueLength);
            loadSeconds(file.path);
        }
        for (int round = 0; round < kRounds; ++round)
            for (File& file : files)
                file.best = std::min(file.best, loadSeconds(file.path));
        for (const File& file : files)
            std::printf("parameter-set file with %s: %.4f s\n", file.label, file.best);
        const double ratio = files[2].best / files[1].best;
        std::printf("ratio 1 MB / 100 KB: time %.2fx (target %.0fx)\n", ratio, kTarget);
        std::printf(ratio <= kTarget ? "every target met\n" : "some target missed\n");
    });
}
