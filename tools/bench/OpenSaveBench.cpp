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
    return runMeasuredSide([&] {
        host::Document& doc = host::documents().open(in);
        host::documents().save(doc, out);
        host::documents().close(doc);
    });
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--host-only") == 0)
        return hostOnly(argv[2], argv[3]);

    return runInWorkFolder("bench_open_save", [&](const std::filesystem::path& work) {
        const std::string in = argc > 1 ? argv[1] : (work / "large.pdf").string();
        if (argc <= 1)
            fixtures::writeTextPages(in, 600);
        const std::string self = std::filesystem::canonical("/proc/self/exe").string();
        const std::string hostOut = (work / "host.pdf").string();
        const std::string qpdfOut = (work / "qpdf.pdf").string();
        const Comparison c =
            compareRuns({"qpdf", in, qpdfOut}, {self, "--host-only", in, hostOut}, 5);
        printComparison(in, "qpdf IN OUT ", "host open+save", c, "1.10x", "1.20x");
    });
}
