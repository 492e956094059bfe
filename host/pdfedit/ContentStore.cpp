/*
 * Holds one document's content trees, made once per document by contentStore and kept as a part of
 * it. acquire builds a page's tree on first use, and build sets up a ContentReader that readMore
 * advances only as far as elements are asked for. release counts releases against acquisitions and
 * drops an unchanged tree when the last one goes. commit reads the whole list, writes the forms it
 * draws through commitForms, then replaces the page's Contents with a spooled stream.
 * state.reported keeps a rebuilt tree from reporting the same warnings again.
 */
#include "pdfedit/ContentStore.h"

#include "document/Document.h"
#include "document/Pages.h"
#include "pdfedit/ContentParser.h"
#include "pdfedit/ContentSpool.h"
#include "pdfedit/ContentStreams.h"
#include "pdfedit/ContentWriter.h"
#include "pdfedit/ParsedProperties.h"
#include "pdfedit/ResourceNames.h"
#include "pdmodel/PageBoxes.h"

#include <qpdf/QPDFExc.hh>

#include <algorithm>
#include <set>

namespace host {
namespace {

struct ContentStoreSlot {
    std::unique_ptr<ContentStore> store;
};

// HostFixedRect coordinates are 16.16 fixed point: 6553600 divided by 65536 gives 100.0.
Box boxOf(const HostFixedRect& r) {
    Box box;
    box.add(Point{r.left / 65536.0, r.bottom / 65536.0});
    box.add(Point{r.right / 65536.0, r.top / 65536.0});
    return box;
}

// The warnings also go to the document's qpdf object, as its own warnings would.
void report(Document& doc, const std::vector<std::string>& warnings) {
    // Each warning becomes a damaged-PDF QPDFExc naming the document's path.
    for (const std::string& warning : warnings)
        doc.qpdf().warn(QPDFExc(qpdf_e_damaged_pdf, doc.path(), "", 0, warning));
}

// Whether the parser gave up on the rest of the content in the warnings from `from` on.
bool parsingStopped(const std::vector<std::string>& warnings, size_t from) {
    // Only warnings from `from` on are searched, so readMore checks just those not yet reported.
    return std::any_of(warnings.begin() + static_cast<std::ptrdiff_t>(from), warnings.end(),
                       [](const std::string& warning) {
                           return warning.find("parsing stopped") != std::string::npos;
                       });
}

} // namespace

ContentStore& contentStore(Document& doc) {
    // The slot is found or made under this key, and the store inside it is made on the first call
    // only; later calls return the same store.
    auto& slot = doc.part<ContentStoreSlot>("pdfedit.content");
    if (!slot.store)
        slot.store = std::make_unique<ContentStore>(doc);
    return *slot.store;
}

ContentStore::~ContentStore() {
    // Trees may share elements (a list set from another tree): every tree goes before any slot
    // an element of it could still write to.
    for (auto& [key, state] : pages_) {
        // The reader goes first: it was made on `*content` and reads into it.
        state.reader.reset();
        state.content.reset();
    }
    for (auto& [key, state] : forms_)
        state.content.reset();
}

void ContentStore::build(PageContentState& state) {
    ++state.builds;
    QPDFObjectHandle contents = state.dict.getKey("/Contents");
    auto content = std::make_shared<Content>(doc_);
    ContentParseInput input;
    input.where = state.where;
    input.bytes = readContentStreams(contents, state.where, content->editWarnings());
    // Every stream failed when there are warnings but no bytes although the page has Contents; the
    // page is refused. A page with one good and one failing stream gets a tree marked incomplete,
    // whose commits are refused.
    const bool lost = !content->warnings().empty();
    if (lost && input.bytes.empty() && !contents.isNull()) {
        // Reported only at the first failure; a later build of the same page meets the same
        // warnings.
        if (state.reported == 0)
            report(doc_, content->warnings());
        state.reported = std::max(state.reported, content->warnings().size());
        raise(BadPageContent);
    }
    state.incomplete = state.incomplete || lost;
    QPDFObjectHandle resources = inheritedPageValue(state.dict, "/Resources");
    content->resources = resources.isDictionary() ? resources : QPDFObjectHandle::newNull();
    HostFixedRect media{};
    pageBox(state.dict, "MediaBox", media);
    input.area = boxOf(media);
    // Handles are made once and kept across rebuilds, so a handle given before a drop still
    // reaches its element; using one rebuilds the tree through built().
    if (!state.handles) {
        // The state lives in a map node, which never moves.
        PageContentState* self = &state;
        state.handles = std::make_unique<TreeHandles>([this, self] { built(*self); });
    }
    state.reader = std::make_unique<ContentReader>(objects_, std::move(input), *content);
    PageContentState* self = &state;
    content->readLazily([this, self](size_t count) { readMore(*self, count); });
    state.content = std::move(content);
    // On the first build `read` is 0 and nothing is read yet. After a drop the tree is read again
    // to its old count, or whole when `read` is SIZE_MAX.
    readMore(state, state.read);
}

void ContentStore::readMore(PageContentState& state, size_t count) {
    Content& content = *state.content;
    // Asked element by element, the list is read on in growing steps: each step starts the
    // tokenizer again on the rest of the bytes.
    if (count > content.elements.size())
        state.reader->readTo(std::max(count, 2 * content.elements.size()));
    const std::vector<std::string>& warnings = content.warnings();
    if (parsingStopped(warnings, state.reported))
        state.incomplete = true;
    if (state.reported < warnings.size())
        report(doc_,
               {warnings.begin() + static_cast<std::ptrdiff_t>(state.reported), warnings.end()});
    state.reported = std::max(state.reported, warnings.size());
    state.read = std::max(state.read, content.elements.size());
    // At the end `read` becomes SIZE_MAX so a rebuild reads the whole list, and the reader is
    // freed.
    if (state.reader->done()) {
        content.readingDone();
        state.read = SIZE_MAX;
        state.reader.reset();
    }
    state.handles->attach(content, content.complete());
}

PageContentState& ContentStore::built(PageContentState& state) {
    if (!state.content)
        build(state);
    return state;
}

Content& ContentStore::acquire(Page& page) {
    // operator[] makes the page's state at its first acquisition; `where` is set once, e.g. "page
    // 3" for index 2.
    PageContentState& state = pages_[page.dict().getObjGen()];
    if (!state.content) {
        if (state.where.empty()) {
            state.dict = page.dict();
            state.where = "page " + std::to_string(doc_.pages().indexOf(page) + 1);
        }
        build(state);
    }
    ++state.acquisitions;
    return *state.content;
}

void ContentStore::release(Page& page) {
    auto found = pages_.find(page.dict().getObjGen());
    // Also raises for a page never acquired.
    if (found == pages_.end() || found->second.acquisitions <= found->second.releases)
        raise(BadParameter);
    PageContentState& state = found->second;
    ++state.releases;
    // A committed tree that nobody changed reads back from the content it wrote: it goes too.
    if (state.releases == state.acquisitions && state.content && !state.handles->kept()) {
        const ParsedProperties parsed = parsedProperties(*state.content, doc_.cos());
        if (parsed.changed) {
            state.handles->keep();
            return;
        }
        state.handles->drop();
        state.reader.reset();
        state.content.reset();
        freeParsedProperties(parsed, doc_.cos());
        // Slots nobody was given go with the tree; a tree built again gets new ones.
        if (!state.handles->anyGiven())
            state.handles.reset();
    }
}

const PageContentState* ContentStore::state(Page& page) const {
    auto found = pages_.find(page.dict().getObjGen());
    return found == pages_.end() ? nullptr : &found->second;
}

void ContentStore::commit(Page& page) {
    auto found = pages_.find(page.dict().getObjGen());
    // The page must have been acquired once, which sets `where`; an open acquisition is not
    // needed, since built() remakes a dropped tree.
    if (found == pages_.end() || found->second.where.empty())
        raise(BadParameter);
    PageContentState& state = built(found->second);
    // The whole list is read before `incomplete` is checked: a "parsing stopped" warning may come
    // only near the end.
    state.content->readAll();
    if (state.incomplete)
        raise(BadPageContent);
    commitForms(*state.content);
    WrittenContent written = writeContent(*state.content);
    // One spool, made at the first commit, serves every later commit of the document.
    if (!spool_)
        spool_ = std::make_shared<ContentSpool>();
    page.dict().replaceKey("/Contents", spool_->newStream(doc_.qpdf(), written.bytes));
    QPDFObjectHandle resources = inheritedPageValue(page.dict(), "/Resources");
    // Resources are replaced only when the written ones differ, so an unchanged inherited
    // dictionary is not copied onto the page.
    if (!sameResources(resources, written.resources)) {
        page.dict().replaceKey("/Resources", written.resources);
        state.content->resources = written.resources;
    }
    doc_.cos().changed(page.dict());
    ++state.commits;
    doc_.markModified();
}

void ContentStore::commitForms(Content& content) {
    // Walked with a stack of its own: the lists and forms may nest to any depth. A form is
    // written once every form it draws is.
    struct Open {
        Content* list;
        size_t next;
        Element* form; // whose tree `list` is; null for the page and a container's list
    };
    std::set<QPDFObjGen> visited;
    std::vector<Open> open{{&content, 0, nullptr}};
    while (!open.empty()) {
        Open& top = open.back();
        // A list is finished when its index reaches its end. Its nested lists were pushed and
        // popped before it, so inner forms are written before the forms drawing them.
        if (top.next == top.list->elements.size()) {
            Element* form = top.form;
            open.pop_back();
            if (form == nullptr)
                continue;
            FormState& state = forms_[form->object().getObjGen()];
            // Written only when complete and written before the latest change. Parsed at changes_
            // 3 with no change since, 3 < 3 fails and the stream is kept; after noteChange it is
            // rewritten.
            if (!state.incomplete && state.writtenAt < changes_)
                writeForm(*form, *state.content);
            continue;
        }
        Element& element = *top.list->elements[top.next++];
        if (element.children()) {
            // A container's list is walked with a null form, so popping it writes nothing.
            open.push_back({element.children().get(), 0, nullptr});
            continue;
        }
        if (element.type != HostElementForm)
            continue;
        const QPDFObjGen key = element.object().getObjGen();
        auto form = forms_.find(key);
        // Forms never parsed through formContent are not entered, and their streams stay as they
        // are. `visited` enters each form object once per commit, however often it is drawn.
        if (form == forms_.end() || !visited.insert(key).second)
            continue;
        open.push_back({form->second.content.get(), 0, &element});
    }
}

// Unlike a page's list, a form's list is parsed whole at once, one tree per form object shared by
// all its uses.
Content& ContentStore::formContent(Element& form) {
    FormState& state = forms_[form.object().getObjGen()];
    if (!state.content) {
        auto content = std::make_shared<Content>(doc_);
        QPDFObjectHandle dict = form.object().getDict();
        const std::string where = "form " + form.object().getObjGen().unparse(' ');
        ContentParseInput input;
        input.where = where;
        std::vector<std::string> streamWarnings;
        input.bytes = readContentStreams(form.object(), where, streamWarnings);
        // Moved in only when non-empty, so a form without warnings does not allocate its extras.
        if (!streamWarnings.empty())
            content->editWarnings() = std::move(streamWarnings);
        // As for a page: what the stream read lost, or the parser gave up on, is not in the tree.
        const size_t readWarnings = content->warnings().size();
        input.area = Box::fromArray(dict.getKey("/BBox"));
        content->resources = dict.getKey("/Resources");
        parseContent(objects_, input, *content);
        report(doc_, content->warnings());
        state.incomplete = readWarnings > 0 || parsingStopped(content->warnings(), readWarnings);
        state.handles = std::make_unique<TreeHandles>();
        state.handles->attach(*content);
        state.content = std::move(content);
        // A freshly parsed form counts as written at the current change count, so it is not
        // rewritten until noteChange is called.
        state.writtenAt = changes_;
    }
    return *state.content;
}

void ContentStore::writeForm(Element& form, Content& content) {
    FormState& state = forms_[form.object().getObjGen()];
    if (state.incomplete)
        raise(BadPageContent);
    WrittenContent written = writeContent(content);
    // With a null filter and null parameters the bytes are stored as they are, without the
    // stream's former filter.
    form.object().replaceStreamData(written.bytes, QPDFObjectHandle::newNull(),
                                    QPDFObjectHandle::newNull());
    form.object().getDict().replaceKey("/Resources", written.resources);
    doc_.cos().changed(form.object());
    doc_.cos().changed(form.object().getDict());
    content.resources = written.resources;
    state.writtenAt = changes_;
    doc_.markModified();
}

} // namespace host
