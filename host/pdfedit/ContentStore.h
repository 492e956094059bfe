// The content model of one document: each page's element tree, made at its first acquisition
// and read from the page's content only as far as its elements are asked for; the trees of form
// XObjects, one per form object, parsed when first asked for; and the acquisition and commit counts
// tests read. A page's tree that nobody holds (every acquisition released), that was never changed
// and that gave out nothing living in it but its own handles and its inline property lists is
// dropped, and built again from the page's content when acquired or when one of its handles is
// used: its handles stay the same all along, while the Cos handles of its property lists go with
// it. A commit of such a tree writes content that reads back as the same tree, so a committed
// page is dropped as well, and its new content waits for the save in a temporary file.
#pragma once

#include "pdfedit/ContentObjects.h"
#include "pdfedit/ContentParser.h"
#include "pdfedit/ContentTree.h"

#include <qpdf/QPDFObjGen.hh>

#include <map>
#include <memory>

namespace host {

class ContentSpool;
class Document;
class Page;

struct PageContentState {
    std::unique_ptr<TreeHandles> handles;  // before `content`, which is destroyed first
    std::shared_ptr<Content> content;      // null when dropped
    std::unique_ptr<ContentReader> reader; // reads on into `content`; null once all is read
    QPDFObjectHandle dict;                 // the page's dictionary
    std::string where;                     // "page 3", as warnings name it
    int acquisitions = 0;
    int releases = 0;
    int commits = 0;
    int builds = 0; // times the tree was built from the content
    // Some of the page's content could not be read (a stream failed to decode, parsing
    // stopped): committing would lose it, so commits are refused.
    bool incomplete = false;
    // How far the list was ever read (a tree built again reads as far, so that every handle
    // given finds its element), and how many of its warnings were reported: a tree read
    // again meets the same warnings, which are reported once.
    size_t read = 0;
    size_t reported = 0;
};

class ContentStore {
public:
    explicit ContentStore(Document& doc) : doc_(doc), objects_(doc) {}
    ~ContentStore();
    ContentStore(const ContentStore&) = delete;
    ContentStore& operator=(const ContentStore&) = delete;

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
    // Rewrites the form XObject's stream and "Resources" from the list. Raises "Bad page
    // content" for a form whose content could not be read whole.
    void writeForm(Element& form, Content& content);

    ContentObjects& objects() { return objects_; }
    // Counts changes made through the tables; a form tree written before the latest change is
    // written again by the next commit that reaches it.
    void noteChange() { ++changes_; }

private:
    struct FormState {
        std::unique_ptr<TreeHandles> handles;
        std::shared_ptr<Content> content;
        long writtenAt = 0;
        // Some of the form's content could not be read: writing its tree would lose it, so
        // its stream keeps its bytes.
        bool incomplete = false;
    };
    // Makes the page's tree from its content, read as far as it was before.
    void build(PageContentState& state);
    // Reads the page's list on until it holds `count` elements, or to the end.
    void readMore(PageContentState& state, size_t count);
    PageContentState& built(PageContentState& state);
    // Writes the trees of the forms the content draws (nested ones first) that may have
    // changed since they were written; forms not read whole keep their streams.
    void commitForms(Content& content);

    Document& doc_;
    ContentObjects objects_;
    std::map<QPDFObjGen, PageContentState> pages_;
    std::map<QPDFObjGen, FormState> forms_;
    long changes_ = 0;
    // The pages' written content, made at the first commit; the streams share it.
    std::shared_ptr<ContentSpool> spool_;
};

ContentStore& contentStore(Document& doc);

} // namespace host
