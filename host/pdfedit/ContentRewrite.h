// Committing every page's content unchanged through the regenerator: how the regenerator is
// checked on any PDF (plughost --rewrite-content).
#pragma once

#include <ostream>
#include <string>

namespace host {

class Document;

// Acquires, commits and releases each page's content. A page whose content cannot be read
// whole keeps its original content and is reported. Answers the number of such pages.
int rewriteAllContent(Document& doc, std::ostream& errors);

// Opens `in`, rewrites every page's content, saves into `out` and closes. Answers 0 on
// success, 1 (with the reason in `errors`) when the file is refused, a page could not be
// rewritten or the result cannot be written.
int rewriteContentAndSaveAs(const std::string& in, const std::string& out, std::ostream& errors);

} // namespace host
