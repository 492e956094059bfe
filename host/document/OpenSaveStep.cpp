/*
 * Opens the input, writes each qpdf repair warning to errors, saves to out unless it is empty, and
 * closes the document. On a DocumentError it reports the message, closes any opened document and
 * answers 1.
 */
#include "document/OpenSaveStep.h"

#include "document/Documents.h"

namespace host {

int openAndSaveAs(const std::string& in, const std::string& out, std::ostream& errors) {
    Document* doc = nullptr;
    try {
        doc = &documents().open(in);
        for (const std::string& warning : doc->warnings())
            errors << "repaired: " << warning << "\n";
        if (!out.empty())
            documents().save(*doc, out);
    } catch (const DocumentError& e) {
        errors << e.what() << "\n";
        if (doc != nullptr)
            documents().close(*doc);
        return 1;
    }
    documents().close(*doc);
    return 0;
}

} // namespace host
