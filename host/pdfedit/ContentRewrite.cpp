#include "pdfedit/ContentRewrite.h"

#include "core/Errors.h"
#include "core/QpdfErrors.h"
#include "document/Documents.h"
#include "document/Pages.h"
#include "pdfedit/ContentStore.h"

namespace host {

namespace {

// A page the rewrite could not do: the host raised, or qpdf failed (a new object past the last
// number there is); any other exception is none of the page's and passes on.
bool pageFailure(const std::exception& failure) {
    return dynamic_cast<const HostRaise*>(&failure) != nullptr || qpdfFailureCode(failure) != 0;
}

// Regenerates the page's content; the page's content is given back on every way out.
void rewritePage(ContentStore& store, Page& page) {
    store.acquire(page);
    try {
        store.commit(page);
    } catch (...) {
        store.release(page);
        throw;
    }
    store.release(page);
}

} // namespace

int rewriteAllContent(Document& doc, std::ostream& errors) {
    ContentStore& store = contentStore(doc);
    int failed = 0;
    const int count = doc.pages().count();
    for (int i = 0; i < count; ++i) {
        Page& page = doc.pages().acquire(i);
        try {
            rewritePage(store, page);
        } catch (const std::exception& failure) {
            if (!pageFailure(failure)) {
                doc.pages().release(page);
                throw;
            }
            errors << "page " << i + 1 << ": not rewritten: " << failure.what() << "\n";
            ++failed;
        }
        doc.pages().release(page);
    }
    return failed;
}

int rewriteContentAndSaveAs(const std::string& in, const std::string& out, std::ostream& errors) {
    Document* doc = nullptr;
    int failed = 0;
    try {
        doc = &documents().open(in);
        failed = rewriteAllContent(*doc, errors);
        for (const QPDFExc& warning : doc->qpdf().getWarnings())
            errors << "warning: " << warning.what() << "\n";
        if (!out.empty())
            documents().save(*doc, out);
    } catch (const DocumentError& e) {
        errors << e.what() << "\n";
        failed = 1;
    }
    if (doc != nullptr)
        documents().close(*doc);
    return failed == 0 ? 0 : 1;
}

} // namespace host
