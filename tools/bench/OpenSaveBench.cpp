// Open + save through the host against `qpdf IN OUT` on the same file, in the same run.
// Each side runs as its own process so that peak memory is measured per side.
//
//   bench_open_save [IN]   (without IN: a 600-page file written by the fixture maker)
#include "Fixtures.h"
#include "ProcessRun.h"
#include "document/Documents.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <spawn.h>
#include <string>
#include <vector>

namespace {

int hostOnly(const std::string& in, const std::string& out) {
    try {
        host::Document& doc = host::documents().open(in);
        host::documents().save(doc, out);
        host::documents().close(doc);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--host-only") == 0)
        return hostOnly(argv[2], argv[3]);

    namespace fs = std::filesystem;
    const fs::path work =
        fs::temp_directory_path() / ("bench_open_save_" + std::to_string(getpid()));
    fs::create_directories(work);
    std::string in = argc > 1 ? argv[1] : (work / "large.pdf").string();
    if (argc <= 1)
        fixtures::writeTextPages(in, 600);

    const std::string self = fs::canonical("/proc/self/exe").string();
    const std::string hostOut = (work / "host.pdf").string();
    const std::string qpdfOut = (work / "qpdf.pdf").string();
    try {
        const Comparison c =
            compareRuns({"qpdf", in, qpdfOut}, {self, "--host-only", in, hostOut}, 5);
        const Run best[2] = {c.reference, c.measured};
        std::printf("file: %s (%ju bytes)\n", in.c_str(),
                    static_cast<uintmax_t>(fs::file_size(in)));
        std::printf("qpdf IN OUT : %.3f s, peak %ld KiB\n", best[0].seconds, best[0].peakKilobytes);
        std::printf("host open+save: %.3f s, peak %ld KiB\n", best[1].seconds,
                    best[1].peakKilobytes);
        std::printf("ratio: time %.2fx (target 1.10x), memory %.2fx (target 1.20x)\n",
                    best[1].seconds / best[0].seconds,
                    static_cast<double>(best[1].peakKilobytes) / best[0].peakKilobytes);
    } catch (const std::exception& e) {
        std::cerr << "bench_open_save: " << e.what() << "\n";
        fs::remove_all(work);
        return 1;
    }
    fs::remove_all(work);
    return 0;
}
