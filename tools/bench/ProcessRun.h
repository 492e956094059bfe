// Runs a program as a child process and measures its wall time and peak memory, so that each
// side of a benchmark is measured on its own.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

struct Run {
    double seconds;
    long peakKilobytes;
};

inline Run runProcess(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot run " + args[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(args[0] + " failed");
    return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}

// One warm-up run of each command, so both read their input from the page cache; then the
// best time and the highest peak of `rounds` runs each, as process start-up makes single runs
// noisy.
struct Comparison {
    Run reference;
    Run measured;
};
inline Comparison compareRuns(const std::vector<std::string>& reference,
                              const std::vector<std::string>& measured, int rounds) {
    runProcess(reference);
    runProcess(measured);
    Comparison best{{1e9, 0}, {1e9, 0}};
    for (int round = 0; round < rounds; ++round) {
        for (auto [side, args] :
             {std::pair{&best.reference, &reference}, std::pair{&best.measured, &measured}}) {
            const Run run = runProcess(*args);
            side->seconds = std::min(side->seconds, run.seconds);
            side->peakKilobytes = std::max(side->peakKilobytes, run.peakKilobytes);
        }
    }
    return best;
}
