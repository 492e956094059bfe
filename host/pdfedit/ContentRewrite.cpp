#include "pdfedit/ContentRewrite.h"

#include "core/Errors.h"
#include "document/Documents.h"
#include "document/Pages.h"
#include "pdfedit/ContentStore.h"

namespace host {

int rewriteAllContent(Document& doc, std::ostream& errors) {
    ContentStore& store = contentStore(doc);
    int failed = 0;
    const int count = doc.pages().count();
    for (int i = 0; i < count; ++i) {
        Page& page = doc.pages().acquire(i);
        try {
            store.acquire(page);
            try {
                store.commit(page);
            } catch (const HostRaise& raised) {
                errors << "page " << i + 1 << ": not rewritten: " << raised.what() << "\n";
                ++failed;
            }
            store.release(page);
        } catch (const HostRaise& raised) {
            errors << "page " << i + 1 << ": not rewritten: " << raised.what() << "\n";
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
