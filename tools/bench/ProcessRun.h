// Runs a program as a child process and measures its wall time and peak memory, so that each
// side of a benchmark is measured on its own.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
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
    // What the program prints (qpdf --check reports every file) is not the benchmark's.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        throw std::runtime_error("cannot run " + args[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(args[0] + " failed");
    return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}

// One warm-up run of each command, so all read their input from the page cache; then the best
// time and the highest peak of `rounds` runs each, the commands taking turns, as process
// start-up makes single runs noisy.
// `run` may measure a command otherwise than runProcess does (a time the child reports).
inline std::vector<Run>
bestOfRounds(const std::vector<std::vector<std::string>>& commands, int rounds,
             std::function<Run(std::vector<std::string>)> run = runProcess) {
    for (const auto& command : commands)
        run(command);
    std::vector<Run> best(commands.size(), Run{1e9, 0});
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < commands.size(); ++i) {
            const Run measured = run(commands[i]);
            best[i].seconds = std::min(best[i].seconds, measured.seconds);
            best[i].peakKilobytes = std::max(best[i].peakKilobytes, measured.peakKilobytes);
        }
    }
    return best;
}

using BenchClock = std::chrono::steady_clock;

inline double secondsSince(BenchClock::time_point start) {
    return std::chrono::duration<double>(BenchClock::now() - start).count();
}

// A child's report of the time it measured itself, into the file named last on its command line.
inline void reportSeconds(const std::string& file, double seconds) {
    std::ofstream(file) << seconds << "\n";
}

// A child's report of several values it measured, one a line, into the file named last on its
// command line.
inline void reportValues(const std::string& file, const std::vector<double>& values) {
    std::ofstream out(file);
    for (double value : values)
        out << value << "\n";
}

// The values a child reported (reportValues), in order.
inline std::vector<double> readValues(const std::string& file) {
    std::ifstream in(file);
    std::vector<double> values;
    for (double value = 0; in >> value;)
        values.push_back(value);
    return values;
}

// A run of a child that reports its own time (reportSeconds): that time, with the process's peak
// memory.
inline Run reportedRun(std::vector<std::string> args) {
    const Run run = runProcess(args);
    std::ifstream in(args.back());
    double seconds = 0;
    if (!(in >> seconds))
        throw std::runtime_error(args[0] + " reported no time");
    return {seconds, run.peakKilobytes};
}

struct Comparison {
    Run reference;
    Run measured;
};
inline Comparison compareRuns(const std::vector<std::string>& reference,
                              const std::vector<std::string>& measured, int rounds) {
    const std::vector<Run> best = bestOfRounds({reference, measured}, rounds);
    return {best[0], best[1]};
}

// Prints the file compared, each side's best time and peak, and their ratios with the targets.
inline void printComparison(const std::string& file, const char* referenceLabel,
                            const char* measuredLabel, const Comparison& c, const char* timeTarget,
                            const char* memoryTarget) {
    std::printf("file: %s (%ju bytes)\n", file.c_str(),
                static_cast<uintmax_t>(std::filesystem::file_size(file)));
    std::printf("%s: %.3f s, peak %ld KiB\n", referenceLabel, c.reference.seconds,
                c.reference.peakKilobytes);
    std::printf("%s: %.3f s, peak %ld KiB\n", measuredLabel, c.measured.seconds,
                c.measured.peakKilobytes);
    std::printf("ratio: time %.2fx (target %s), memory %.2fx (target %s)\n",
                c.measured.seconds / c.reference.seconds, timeTarget,
                static_cast<double>(c.measured.peakKilobytes) / c.reference.peakKilobytes,
                memoryTarget);
}

// Runs body with a fresh work folder of the temporary folder, removed afterwards whatever
// happens; a failure is printed after the benchmark's name. Answers the exit status.
inline int runInWorkFolder(const std::string& name,
                           const std::function<void(const std::filesystem::path&)>& body) {
    namespace fs = std::filesystem;
    const fs::path work = fs::temp_directory_path() / (name + "_" + std::to_string(getpid()));
    fs::create_directories(work);
    int status = 0;
    try {
        body(work);
    } catch (const std::exception& e) {
        std::cerr << name << ": " << e.what() << "\n";
        status = 1;
    }
    fs::remove_all(work);
    return status;
}

// The measured side of a benchmark, run in its child process: answers 0, or 1 with the failure
// printed.
inline int runMeasuredSide(const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
