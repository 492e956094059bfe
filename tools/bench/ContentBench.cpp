// Acquire, walk (every element, boxes included, forms entered) and release every page's
// content through the host, against `qpdf --check` (which decodes and parses every content
// stream) on the same file, in the same run. Each side runs as its own process.
//
//   bench_content [IN]   (without IN: 500 pages of 400 elements written by the fixture maker)
#include "ContentFixtures.h"
#include "HostTablesForTests.h"
#include "ProcessRun.h"
#include "document/Documents.h"

#include "host/Host.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

namespace {

long walk(HostContent content, std::set<HostContent>& forms) {
    long elements = 0;
    const int32_t count = HostPDFEditReadGetElementCount(content);
    for (int32_t i = 0; i < count; ++i) {
        HostElement e = HostPDFEditReadGetElement(content, i);
        HostFixedRect box{};
        HostPDFEditReadGetElementBBox(e, &box);
        ++elements;
        const int32_t type = HostPDFEditReadGetElementType(e);
        if (type == 12)
            elements += walk(HostPDFEditReadGetContainerContent(e), forms);
        if (type == 4) {
            HostContent form = HostPDFEditWriteGetFormContent(e);
            if (forms.insert(form).second)
                elements += walk(form, forms);
        }
    }
    return elements;
}

int hostOnly(const std::string& in) {
    useHostTablesDirectly();
    return runMeasuredSide([&] {
        host::Document& doc = host::documents().open(in);
        long elements = 0;
        std::set<HostContent> forms;
        for (int i = 0; i < HostPDModelGetPageCount(doc.handle()); ++i) {
            HostPage page = HostPDModelAcquirePage(doc.handle(), i);
            elements += walk(HostPagePDEContentAcquire(page, 1), forms);
            HostPagePDEContentRelease(page, 1);
            HostPDModelReleasePage(page);
        }
        std::fprintf(stderr, "elements walked: %ld\n", elements);
        host::documents().close(doc);
    });
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--host-only") == 0)
        return hostOnly(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--write-fixture") == 0) {
        fixtures::writeLargeContent(argv[2], 500, 400);
        return 0;
    }

    return runInWorkFolder("bench_content", [&](const std::filesystem::path& work) {
        const std::string in = argc > 1 ? argv[1] : (work / "large.pdf").string();
        const std::string self = std::filesystem::canonical("/proc/self/exe").string();
        // Written by a child: the runs are forked from this process, and a peak counts what the
        // fork copied, so this process stays small.
        if (argc <= 1)
            runProcess({self, "--write-fixture", in});
        const Comparison c = compareRuns({"qpdf", "--check", in}, {self, "--host-only", in}, 3);
        printComparison(in, "qpdf --check     ", "host content walk", c, "1.5x", "2x");
    });
}
