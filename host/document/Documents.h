// The host's open documents: opening a PDF file into a Document, saving it with the
// will-save notification, closing it, and finding the document behind every handle the host
// gave for it (document, Cos document, Cos object tag, page, layer).
#pragma once

#include "core/FlatMap.h"
#include "core/HandleNumbers.h"
#include "core/ObjectStore.h"
#include "document/Document.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace host {

// A file that cannot be opened or written; the message names the file and the problem.
struct DocumentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a handle of a document stands for.
enum class DocHandleKind : uint8_t { CosDocument, Page, Layer, LayerContext, LayerMembership };

// Notification numbers sent before a save.
constexpr uint32_t WillSaveOwnFile = 32;
constexpr uint32_t WillSaveOtherFile = 56;

class Documents {
public:
    // Opens a PDF file; throws DocumentError for a missing file, a file that is not a PDF or
    // one damaged beyond repair. Nothing stays open on failure.
    Document& open(const std::string& path);
    // Sends the will-save notification with the document (32 when the path is the document's
    // own file, 56 otherwise), then writes the file and clears the modified flag. A save into
    // another file makes that file the document's own. Throws DocumentError when writing fails.
    void save(Document& doc, const std::string& path);
    // Every handle of the document raises "The object no longer exists." afterwards.
    void close(Document& doc);
    void closeAll();
    std::vector<Document*> openDocuments() const;

    // The document behind a handle: "Bad parameter." for a handle never given, "The object no
    // longer exists." for one of a closed document.
    Document& get(HostDocument doc) const;
    Document& fromCos(HostCosDocument doc) const;
    Document& fromTag(uint32_t tag) const;
    bool isOpenTag(uint32_t tag) const;
    // Sub-handles (Cos documents, pages, layers, layer contexts, memberships) are numbers the host
    // gives out here, never twice, naming the object, its document and its kind: a handle of one
    // kind is never taken for another, and one of a closed document still raises once the
    // document's objects are gone. Answers the handle.
    void* addHandle(void* object, Document& owner, DocHandleKind kind);
    // The document behind a handle; given a kind, "Bad parameter." as well for a handle of
    // another kind. A handle of a closed document raises "The object no longer exists.".
    Document& ownerOf(const void* handle, std::optional<DocHandleKind> kind = std::nullopt) const;
    // The object a sub-handle of that kind names.
    void* objectOf(const void* handle, DocHandleKind kind) const;
    // How many handles name an object of an open document now: what a long run keeps.
    size_t handleCount() const { return owners_.size(); }
    // Starts fetching where ownerOf will find the handle.
    void prefetchOwner(const void* handle) const {
        owners_.prefetch(reinterpret_cast<uintptr_t>(handle));
    }

    void reset();

private:
    ObjectStore<Document> documents_;
    std::unordered_map<uint32_t, Document*> byTag_; // open documents
    struct HandleOwner {
        Document* doc = nullptr;
        void* object = nullptr;
        DocHandleKind kind = DocHandleKind::CosDocument;
    };
    const HandleOwner& owner(const void* handle) const;

    // Asked at nearly every call on a page: a flat map keeps that one cache line.
    FlatMap<HandleOwner> owners_;
    // The sub-handles of each open document, taken out of owners_ when it closes.
    std::unordered_map<const Document*, std::vector<uint64_t>> handlesOf_;
    // Sub-handles are numbers of a range of their own, which no address and no object handle
    // takes.
    HandleNumbers handleNumbers_;
    uint32_t nextTag_ = 1;
};

Documents& documents();

} // namespace host
