// plughost --rewrite-content (every page's content regenerated unchanged, then saved) against
// `qpdf IN OUT` on the same file, in the same run, on generated documents of 900 and 1,200 pages
// (about 150 elements on each page: text in several fonts, paths, images, forms), the fonts
// shared by every page in one and embedded on each page in the other (a document of about 30 MB,
// as most real ones are). Each side runs as its own process, with the plug-ins loaded as an
// operator runs it.
//
//   bench_rewrite [PLUGHOST]   (another plughost binary, to compare with an earlier build)
#include "OpenBenchFixtures.h"
#include "ProcessRun.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// Peak memory at most 1.5 times that of qpdf copying the file.
constexpr double kMemoryTarget = 1.5;
// The time, against qpdf's, that the rewrite took before it freed each page once written
// (measured on the same machine with the earlier build): it may not grow.
constexpr double kTimeTarget = 32.0;

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--write-fixture") == 0) {
        fixtures::writeOpenBenchDocument(argv[4], std::atoi(argv[2]),
                                         std::strcmp(argv[3], "own-fonts") == 0);
        return 0;
    }
    const std::string plughost = argc > 1 ? argv[1] : HALVORN_PLUGHOST;
    bool met = true;
    const int status = runInWorkFolder("bench_rewrite", [&](const std::filesystem::path& work) {
        setenv("HALVORN_WIN32_ROOT", (work / "win32").c_str(), 1);
        const std::string self = std::filesystem::canonical("/proc/self/exe").string();
        for (const char* fonts : {"shared-fonts", "own-fonts"})
            for (int pages : {900, 1200}) {
                const std::string in =
                    (work / ("doc" + std::to_string(pages) + "-" + fonts + ".pdf")).string();
                const std::string out = (work / "out.pdf").string();
                // Written by a child, so that the runs forked from here do not count its memory.
                runProcess({self, "--write-fixture", std::to_string(pages), fonts, in});
                const Comparison c =
                    compareRuns({"qpdf", in, out},
                                {plughost, "--open", in, "--rewrite-content", "--save-as", out}, 3);
                char timeTarget[16], memoryTarget[16];
                std::snprintf(timeTarget, sizeof timeTarget, "%gx", kTimeTarget);
                std::snprintf(memoryTarget, sizeof memoryTarget, "%gx", kMemoryTarget);
                std::printf("%d pages, %s\n", pages, fonts);
                printComparison(in, "qpdf IN OUT              ", "plughost --rewrite-content", c,
                                timeTarget, memoryTarget);
                const double time = c.measured.seconds / c.reference.seconds;
                const double memory =
                    static_cast<double>(c.measured.peakKilobytes) / c.reference.peakKilobytes;
                met = time <= kTimeTarget && memory <= kMemoryTarget && met;
            }
        std::printf(met ? "every target met\n" : "some target missed\n");
    });
    return status == 0 && met ? 0 : 1;
}
