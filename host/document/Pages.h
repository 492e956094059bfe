// The pages of a document as HostPage handles: one Page per page dictionary, kept for the
// life of the document, so the same page always gives the same handle. Acquisitions are
// counted per page.
#pragma once

#include "host/HostRecords.h"

#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace host {

class Document;

class Page {
public:
    Page(Document& doc, QPDFObjectHandle dict) : doc_(doc), dict_(std::move(dict)) {}

    // The number the host gave out for the page (Documents::addHandle).
    HostPage handle() const { return handle_; }
    Document& document() { return doc_; }
    QPDFObjectHandle& dict() { return dict_; }
    // The Cos handle of the page's dictionary, made at the first asking: a page keeps its
    // dictionary for its whole life.
    HostCosObj cosDict();

    int openAcquisitions() const { return acquisitions_ - releases_; }
    int acquisitions() const { return acquisitions_; }
    int releases() const { return releases_; }

    // A failing page check (tests mark pages; the host itself passes every page).
    int32_t checkResult = 0;
    // Inks a test gives the page instead of those its resources name.
    std::optional<std::vector<HostPageInk>> inks;

private:
    friend class Pages;
    Document& doc_;
    QPDFObjectHandle dict_;
    HostCosObj cosDict_{0, 0};
    HostPage handle_ = nullptr;
    int acquisitions_ = 0;
    int releases_ = 0;
    int lastIndex_ = -1; // where the page was last found in the page list
};

class Pages {
public:
    explicit Pages(Document& doc) : doc_(doc) {}

    int count();
    // The page at a 0-based index in page-tree order; raises "Index out of range." outside.
    Page& at(int index);
    Page& acquire(int index);
    // Raises "Bad parameter." for a release without an open acquisition.
    void release(Page& page);
    int indexOf(Page& page);

private:
    void prefetchAfter(size_t at);

    Document& doc_;
    std::map<QPDFObjGen, std::unique_ptr<Page>> pages_;
    // The Page last found at each index of the page list: asked again by its index, a page is
    // found without a search while the list still holds it there.
    std::vector<Page*> byIndex_;
};

// The page behind a HostPage of any open document (raises for a bad or stale handle).
Page& pageOf(HostPage page);

} // namespace host
