#include "document/Document.h"

#include "document/Layers.h"
#include "document/Pages.h"

#include "host/HostPDModel.h"

namespace host {

Document::Document(uint32_t tag, std::string path, std::unique_ptr<QPDF> qpdf,
                   std::vector<std::string> warnings)
    : path_(std::move(path)), qpdf_(std::move(qpdf)), warnings_(std::move(warnings)), cos_(tag),
      newObjects_(std::make_unique<NewObjects>(*qpdf_, cos_)),
      pages_(std::make_unique<Pages>(*this)), layers_(std::make_unique<Layers>(*this)) {}

// Parts may hold Cos handles or qpdf objects, so they go before the QPDF object.
Document::~Document() {
    release();
}

void Document::release() {
    // Their handles are numbers the owners' map knows no more: they keep raising without them.
    parts_.clear();
    cos_ = CosStore(cos_.tag());
    newObjects_.reset();
    qpdf_.reset();
    pages_.reset();
    layers_.reset();
    warnings_.clear();
    warnings_.shrink_to_fit();
}

void Document::markModified() {
    flags_ |= HostDocModified;
}

bool Document::modified() const {
    return (flags_ & HostDocModified) != 0;
}

} // namespace host
