// Fuzz target for the content parser: any bytes as a page's content, read with the resources
// of the content fixture. The parse must end without a crash; read element by element, as a
// page is read when its elements are asked for one at a time, it must give the same elements
// and warnings; the regenerated content must be well formed, so reading it again raises none of
// the warnings malformed content raises.
#include "ContentFixtures.h"
#include "document/Documents.h"
#include "pdfedit/ContentParser.h"
#include "pdfedit/ContentStore.h"
#include "pdfedit/ContentWriter.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

host::Document& fixtureDocument() {
    static host::Document* doc = [] {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("content-fuzz-" + std::to_string(getpid()) + ".pdf"))
                                     .string();
        fixtures::writeContentPages(path);
        host::Document* opened = &host::documents().open(path);
        return opened;
    }();
    return *doc;
}

// An unknown operator is written back as it was read: its warning is no sign of malformed
// output.
const char* const malformed[] = {
    "needs ",      "operands, expected", "unexpected",   "Q without q",
    "q without Q", "BT without",         "ET without",   "EMC without",
    "without EMC", "parsing stopped",    "inline image",
};

// The warning without the names it quotes (`/Name` up to a space or `;`): a resource named
// "/Funexpected1" is no sign of malformed content.
std::string withoutNames(const std::string& warning) {
    std::string text;
    for (size_t i = 0; i < warning.size(); ++i) {
        if (warning[i] == '/' && (i == 0 || warning[i - 1] == ' ')) {
            while (i < warning.size() && warning[i] != ' ' && warning[i] != ';')
                ++i;
            if (i == warning.size())
                break;
        }
        text += warning[i];
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::Document& doc = fixtureDocument();
    host::ContentStore& store = host::contentStore(doc);
    QPDFObjectHandle page = doc.qpdf().getAllPages().at(0);
    QPDFObjectHandle resources = page.getKey("/Resources");

    host::Content first(doc);
    first.resources = resources;
    host::ContentParseInput input;
    input.bytes.assign(reinterpret_cast<const char*>(data), size);
    input.where = "fuzz";
    input.area = host::Box{0, 0, 612, 792, false};
    host::parseContent(store.objects(), input, first);

    host::Content stepwise(doc);
    stepwise.resources = resources;
    {
        host::ContentReader reader(store.objects(), input, stepwise);
        for (size_t count = 1; !reader.done(); ++count)
            reader.readTo(count);
    }
    bool same = stepwise.elements.size() == first.elements.size() &&
                stepwise.warnings() == first.warnings();
    for (size_t i = 0; same && i < first.elements.size(); ++i)
        same = stepwise.elements[i]->type == first.elements[i]->type;
    if (!same) {
        std::fprintf(stderr, "read element by element, the content gives other elements or "
                             "warnings\n");
        std::abort();
    }

    host::WrittenContent written = host::writeContent(first);
    host::Content second(doc);
    second.resources = written.resources;
    input.bytes = written.bytes;
    host::parseContent(store.objects(), input, second);
    const std::string kept = "; kept as written";
    for (const std::string& warning : second.warnings()) {
        // The operator it names may be any word, "unexpected" too.
        if (warning.size() >= kept.size() &&
            warning.compare(warning.size() - kept.size(), kept.size(), kept) == 0)
            continue;
        for (const char* sign : malformed) {
            if (withoutNames(warning).find(sign) != std::string::npos) {
                std::fprintf(stderr, "regenerated content is malformed: %s\n%s\n", warning.c_str(),
                             written.bytes.c_str());
                std::abort();
            }
        }
    }
    return 0;
}
