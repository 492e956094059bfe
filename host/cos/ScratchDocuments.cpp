#include "cos/ScratchDocuments.h"

#include "cos/CosStore.h"

#include <algorithm>

namespace host {

template <class Self> auto* ScratchDocuments::scratchOf(Self& self, const QPDF* owner) {
    decltype(&self.scratches_.front()) none = nullptr;
    if (owner != nullptr)
        for (auto& scratch : self.scratches_)
            if (scratch.qpdf.get() == owner)
                return &scratch;
    return none;
}

bool ScratchDocuments::isScratch(const QPDF* qpdf) const {
    return scratchOf(*this, qpdf) != nullptr;
}

uint32_t ScratchDocuments::serialOf(const QPDFObjectHandle& object) const {
    if (scratches_.empty() || !object.isIndirect())
        return 0;
    const Scratch* scratch = scratchOf(*this, object.getOwningQPDF());
    return scratch == nullptr ? 0 : scratch->serial;
}

ScratchDocuments::Scratch& ScratchDocuments::current() {
    if (scratches_.empty() || scratches_.back().made >= kObjectsEach) {
        if (!scratches_.empty())
            renew();
        Scratch fresh;
        fresh.qpdf = std::make_unique<QPDF>();
        fresh.qpdf->emptyPDF();
        fresh.first = static_cast<int>(fresh.qpdf->getObjectCount()) + 1;
        fresh.serial = ++serials_;
        fresh.lookAt = renewals_ + 1;
        scratches_.push_back(std::move(fresh));
    }
    return scratches_.back();
}

QPDFObjectHandle ScratchDocuments::newStream(const std::string& data) {
    Scratch& scratch = current();
    ++scratch.made;
    return scratch.qpdf->newStream(data);
}

QPDFObjectHandle ScratchDocuments::number(QPDFObjectHandle object) {
    Scratch& scratch = current();
    ++scratch.made;
    return scratch.qpdf->makeIndirectObject(object);
}

const QPDFObjectHandle* ScratchDocuments::movedOf(const QPDFObjectHandle& stream) const {
    const Scratch* scratch = scratchOf(*this, stream.getOwningQPDF());
    if (scratch == nullptr)
        return nullptr;
    auto found = scratch->moved.find(stream.getObjGen());
    return found == scratch->moved.end() ? nullptr : &found->second;
}

void ScratchDocuments::moved(const QPDFObjectHandle& stream, QPDFObjectHandle into) {
    if (Scratch* scratch = scratchOf(*this, stream.getOwningQPDF()))
        scratch->moved.emplace(stream.getObjGen(), std::move(into));
}

size_t ScratchDocuments::objects() const {
    size_t made = 0;
    for (const Scratch& scratch : scratches_)
        made += scratch.made;
    return made;
}

// The current one is full: the older ones whose turn it is are looked at, the full one among
// them. One that something still holds is looked at again after twice as many renewals as
// before, so that the looks over its objects cost little beside the objects made.
void ScratchDocuments::renew() {
    ++renewals_;
    store_.releaseFreed();
    std::erase_if(scratches_, [&](Scratch& scratch) {
        if (scratch.lookAt > renewals_)
            return false;
        if (unused(scratch))
            return true;
        scratch.wait *= 2;
        scratch.lookAt = renewals_ + scratch.wait;
        return false;
    });
}

// Nothing holds an object made there but qpdf's table. The count includes the table's, the
// list's and the copy asked for.
bool ScratchDocuments::unused(Scratch& scratch) {
    for (QPDFObjectHandle& object : scratch.qpdf->getAllObjects())
        if (object.getObjectID() >= scratch.first && object.getObj().use_count() > 3)
            return false;
    return true;
}

} // namespace host
