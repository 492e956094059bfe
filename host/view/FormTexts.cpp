#include "view/FormTexts.h"

#include <qpdf/Constants.h>

#include <algorithm>
#include <iterator>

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

bool FormTexts::current(const CosStore& store, const Kept& kept) const {
    return std::all_of(kept.parts.begin(), kept.parts.end(), [&](QPDFObjectHandle part) {
        return store.changedAt(part.getObjectPtr()) <= kept.madeAt;
    });
}

const FormText& FormTexts::of(CosStore& store, QPDFObjectHandle form) {
    Kept& kept = kept_[form.getObjectPtr()];
    if (kept.form.isInitialized() && current(store, kept))
        return kept.text;
    if (kept_.size() >= sweepAt_)
        sweep();
    Kept made;
    made.form = form;
    made.madeAt = store.changes();
    const auto data = form.getStreamData(qpdf_dl_all);
    made.text.content.assign(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
    QPDFObjectHandle dict = form.getDict();
    QPDFObjectHandle resources = dict.getKey("/Resources");
    made.text.dictionary = dict.unparseResolved();
    made.text.resources = resources.unparseResolved();
    made.parts.push_back(form);
    collectParts(dict, made.parts, 0);
    if (resources.isIndirect())
        collectParts(resources, made.parts, 0);
    Kept& slot = kept_[form.getObjectPtr()];
    slot = std::move(made);
    return slot.text;
}

// Forms freed or no longer streams go, with what they held.
void FormTexts::sweep() {
    std::erase_if(kept_, [](const auto& entry) {
        QPDFObjectHandle form = entry.second.form;
        return !form.isInitialized() || !form.isStream();
    });
    sweepAt_ = std::max<size_t>(64, 2 * kept_.size());
}

} // namespace host
