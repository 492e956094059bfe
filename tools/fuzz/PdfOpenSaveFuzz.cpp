// Fuzz target for opening and saving a PDF file: any bytes as a file. A file the host opens
// saves, and the saved file opens again with as many pages.
#include "FuzzHost.h"

#include "document/Documents.h"
#include "document/Pages.h"
#include "loader/HostReset.h"
#include "view/Alerts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (host::resetHost(), true);
    (void)ready;
    host::Documents& documents = host::documents();
    const std::string input = fuzz::writeInput(data, size, "input.pdf");
    host::Document* doc = nullptr;
    try {
        doc = &documents.open(input);
    } catch (const host::DocumentError&) {
        return 0;
    }
    const int pages = doc->pages().count();
    const std::string saved = (fuzz::root() / "saved.pdf").string();
    documents.save(*doc, saved);
    documents.close(*doc);

    host::Document& again = documents.open(saved);
    fuzz::check(again.pages().count() == pages, "the saved file has as many pages");
    documents.close(again);
    host::alerts().reset();
    return 0;
}
