// The content model of one document: each page's element tree, built at its first acquisition
// and kept (with its handles) until the document closes; the trees of form XObjects, one per
// form object, parsed when first asked for; and the acquisition and commit counts tests read.
#pragma once

#include "pdfedit/ContentObjects.h"
#include "pdfedit/ContentTree.h"

#include <qpdf/QPDFObjGen.hh>

#include <map>
#include <memory>

namespace host {

class Document;
class Page;

struct PageContentState {
    std::shared_ptr<Content> content;
    int acquisitions = 0;
    int releases = 0;
    int commits = 0;
    // Some of the page's content could not be read (a stream failed to decode, parsing
    // stopped): committing would lose it, so commits are refused.
    bool incomplete = false;
};

class ContentStore {
public:
    explicit ContentStore(Document& doc) : doc_(doc), objects_(doc) {}

    Content& acquire(Page& page);
    // Raises "Bad parameter." without an open acquisition.
    void release(Page& page);
    // Regenerates the page's "Contents" and "Resources" (and those of the forms it draws whose
    // trees may have changed) and marks the document modified.
    void commit(Page& page);
    // Null when the page's content was never acquired.
    const PageContentState* state(Page& page) const;

    // The tree of a form element's XObject, shared by every use of that XObject.
    Content& formContent(Element& form);
    // Rewrites the form XObject's stream and "Resources" from the list.
    void writeForm(Element& form, Content& content);

    ContentObjects& objects() { return objects_; }
    // Counts changes made through the tables; a form tree written before the latest change is
    // written again by the next commit that reaches it.
    void noteChange() { ++changes_; }

private:
    struct FormState {
        std::shared_ptr<Content> content;
        long writtenAt = 0;
    };
    void commitForms(Content& content, std::map<QPDFObjGen, bool>& visited);

    Document& doc_;
    ContentObjects objects_;
    std::map<QPDFObjGen, PageContentState> pages_;
    std::map<QPDFObjGen, FormState> forms_;
    long changes_ = 0;
};

ContentStore& contentStore(Document& doc);

} // namespace host
