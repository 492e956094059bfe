#include "document/Documents.h"

#include "core/Errors.h"
#include "core/Notifications.h"
#include "document/FileReplacement.h"
#include "document/OpenPdf.h"
#include "host/HostPDModel.h"
#include "win32/FileReplacement.h"

#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace host {

Documents& documents() {
    static Documents instance;
    return instance;
}

Document& Documents::open(const std::string& path) {
    OpenedPdf opened = openPdf(path);
    const uint32_t tag = nextTag_++;
    Document* doc = documents_.make(tag, path, std::move(opened.qpdf), std::move(opened.warnings));
    byTag_[tag] = doc;
    doc->handle_ = documents_.handleOf<HostDocument>(doc);
    doc->cosHandle_ =
        static_cast<HostCosDocument>(addHandle(nullptr, *doc, DocHandleKind::CosDocument));
    return *doc;
}

namespace {

bool sameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error))
        return true;
    return std::filesystem::weakly_canonical(a, error) ==
           std::filesystem::weakly_canonical(b, error);
}

DocumentError cannotWrite(const std::string& path, const std::exception& e) {
    return DocumentError(path + ": cannot write the file: " + e.what());
}

} // namespace

void Documents::save(Document& doc, const std::string& path) {
    // A target that no file can replace (a pipe, a device, a folder) is refused before the
    // will-save handlers change anything.
    try {
        win32::checkReplaceable(path);
    } catch (const std::exception& e) {
        throw cannotWrite(path, e);
    }
    const bool ownFile = sameFile(path, doc.path());
    // A handler that ended with a raise left unstored what it was to store (a plug-in's data in
    // the catalog): the file is left as it is rather than written without it.
    if (const int32_t raised =
            notifications().send(ownFile ? WillSaveOwnFile : WillSaveOtherFile, doc.handle()))
        throw DocumentError(
            path + ": not saved: a plug-in failed to prepare the document: " + errorText(raised));
    if (!documents_.holds(&doc))
        throw DocumentError(path + ": the document was closed before it could be saved");

    // Objects made while the document was open take their numbers now, when the document
    // reaches them; the writer reads every object anyway.
    try {
        doc.newObjects().attachReachable();
    } catch (const std::exception& e) {
        throw cannotWrite(path, e);
    }
    // Written beside the target and renamed over it: qpdf still reads objects from the file it
    // opened, so a save into the document's own file must not overwrite it while writing.
    try {
        replaceFile(path, [&](std::FILE* out) {
            QPDFWriter writer(doc.qpdf(), path.c_str(), out, false);
            writer.write();
        });
    } catch (const std::exception& e) {
        throw cannotWrite(path, e);
    }
    doc.setPath(path);
    doc.clearFlags(HostDocModified);
}

void Documents::close(Document& doc) {
    if (!documents_.holds(&doc))
        return;
    doc.release();
    byTag_.erase(doc.tag());
    auto handles = handlesOf_.find(&doc);
    if (handles != handlesOf_.end()) {
        for (uint64_t handle : handles->second)
            owners_.erase(handle);
        handlesOf_.erase(handles);
    }
    documents_.destroy(&doc);
}

void Documents::closeAll() {
    for (Document* doc : openDocuments())
        close(*doc);
}

std::vector<Document*> Documents::openDocuments() const {
    std::vector<Document*> open;
    documents_.forEachAlive([&](Document* doc) { open.push_back(doc); });
    std::sort(open.begin(), open.end(),
              [](const Document* a, const Document* b) { return a->tag() < b->tag(); });
    return open;
}

Document& Documents::get(HostDocument doc) const {
    return *documents_.get(doc);
}

Document& Documents::fromCos(HostCosDocument doc) const {
    return ownerOf(doc);
}

Document& Documents::fromTag(uint32_t tag) const {
    auto found = byTag_.find(tag);
    if (found == byTag_.end())
        raise(tag > 0 && tag < nextTag_ ? ObjectNoLongerExists : BadParameter);
    return *found->second;
}

bool Documents::isOpenTag(uint32_t tag) const {
    auto found = byTag_.find(tag);
    return found != byTag_.end();
}

void* Documents::addHandle(void* object, Document& owner, DocHandleKind kind) {
    const uint64_t handle = handleNumbers_.next();
    owners_.assign(handle, HandleOwner{&owner, object, kind});
    handlesOf_[&owner].push_back(handle);
    return reinterpret_cast<void*>(static_cast<uintptr_t>(handle));
}

const Documents::HandleOwner& Documents::owner(const void* handle) const {
    const auto key = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(handle));
    const HandleOwner* found = handle == nullptr ? nullptr : owners_.find(key);
    if (found == nullptr) {
        // A number given out before whose document has closed.
        if (handleNumbers_.given(key))
            raise(ObjectNoLongerExists);
        raise(BadParameter);
    }
    return *found;
}

Document& Documents::ownerOf(const void* handle, std::optional<DocHandleKind> kind) const {
    const HandleOwner& found = owner(handle);
    if (kind && found.kind != *kind)
        raise(BadParameter);
    // A handle leaves the map when its document closes: one found names an open document.
    return *found.doc;
}

void* Documents::objectOf(const void* handle, DocHandleKind kind) const {
    const HandleOwner& found = owner(handle);
    if (found.kind != kind)
        raise(BadParameter);
    // A sub-handle leaves the map when its document closes: one found names a live object.
    return found.object;
}

void Documents::reset() {
    closeAll();
    documents_.clear();
    byTag_.clear();
    owners_.clear();
    handlesOf_.clear();
}

} // namespace host
