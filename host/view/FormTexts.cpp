#include "view/FormTexts.h"

#include <qpdf/Constants.h>

#include <algorithm>

namespace host {

namespace {

// The object and every direct container inside it: what its unparsed text shows inline. An
// indirect child shows as its number, which never changes.
void collectParts(QPDFObjectHandle object, std::vector<QPDFObjectHandle>& parts, int depth) {
    parts.push_back(object);
    if (depth > 64)
        return;
    std::vector<QPDFObjectHandle> children;
    if (object.isDictionary())
        for (auto& [key, value] : object.ditems())
            children.push_back(value);
    else if (object.isArray())
        children = object.getArrayAsVector();
    for (QPDFObjectHandle& child : children)
        if (!child.isIndirect() && (child.isDictionary() || child.isArray()))
            collectParts(child, parts, depth + 1);
}

} // namespace

// A change logged by an address that has come to name another object since drops texts that
// are still good: they are only made again.
void FormTexts::catchUp(CosStore& store) {
    if (store.droppedChanges() != dropped_) {
        dropped_ = store.droppedChanges();
        kept_.clear();
        shownIn_.clear();
    }
    std::vector<const void*> stale;
    for (const void* changed : store.takeChanges()) {
        auto [first, last] = shownIn_.equal_range(changed);
        for (auto it = first; it != last; ++it)
            stale.push_back(it->second);
    }
    for (const void* form : stale)
        drop(form);
}

const FormText& FormTexts::of(CosStore& store, QPDFObjectHandle form) {
    catchUp(store);
    const void* address = form.getObjectPtr();
    auto found = kept_.find(address);
    if (found != kept_.end() && !found->second.form.expired())
        return found->second.text;
    if (found != kept_.end())
        drop(address);
    else if (kept_.size() >= sweepAt_)
        sweep();

    Kept made;
    made.form = form.getObj();
    const auto data = form.getStreamData(qpdf_dl_all);
    made.text.content.assign(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
    QPDFObjectHandle dict = form.getDict();
    QPDFObjectHandle resources = dict.getKey("/Resources");
    made.text.dictionary = dict.unparseResolved();
    made.text.resources = resources.unparseResolved();
    std::vector<QPDFObjectHandle> parts{form};
    collectParts(dict, parts, 0);
    if (resources.isIndirect())
        collectParts(resources, parts, 0);
    for (QPDFObjectHandle& part : parts) {
        made.parts.push_back(part.getObjectPtr());
        shownIn_.emplace(part.getObjectPtr(), address);
    }
    return kept_.insert_or_assign(address, std::move(made)).first->second.text;
}

void FormTexts::drop(const void* form) {
    auto found = kept_.find(form);
    if (found == kept_.end())
        return;
    for (const void* part : found->second.parts) {
        auto [first, last] = shownIn_.equal_range(part);
        for (auto it = first; it != last;)
            it = it->second == form ? shownIn_.erase(it) : std::next(it);
    }
    kept_.erase(found);
}

// The texts of forms gone without a change logged (their document's scratch document renewed)
// go.
void FormTexts::sweep() {
    std::vector<const void*> gone;
    for (auto& [address, kept] : kept_)
        if (kept.form.expired())
            gone.push_back(address);
    for (const void* address : gone)
        drop(address);
    sweepAt_ = std::max<size_t>(64, 2 * kept_.size());
}

} // namespace host
