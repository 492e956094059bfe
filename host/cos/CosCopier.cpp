/*
 * Copies a Cos object by recursion: copy picks the indirect or direct path, fillContainer copies
 * each member through copyChild, and copyChild either refers to an indirect child as it is or
 * copies it. The copies_ map, keyed by the original object's address, has each indirect original
 * copied once per copier, so shared children stay shared and cycles close on the copy.
 */
#include "cos/CosCopier.h"

namespace host {

QPDFObjectHandle CosCopier::copy(QPDFObjectHandle object) {
    if (source_.isIndirect(object))
        return copyIndirect(object);
    return copyDirect(object);
}

// An indirect copy is registered before its children are copied, so a cycle back to it
// refers to the copy.
QPDFObjectHandle CosCopier::copyIndirect(QPDFObjectHandle object) {
    // The address of the underlying object, not the handle, identifies the original, since several
    // handles can share one object.
    const void* original = object.getObjectPtr();
    auto found = copies_.find(original);
    if (found != copies_.end())
        return found->second;
    QPDFObjectHandle result;
    if (object.isStream()) {
        auto data = object.getRawStreamData();
        // Children referred to as they are keep a copy of a document's stream in the document.
        result = target_.makeStream(
            std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize()),
            !deep_ && source_.refersToDocument(object.getDict()));
        copies_[original] = result;
        fillContainer(object.getDict(), result.getDict());
        return result;
    }
    if (object.isDictionary())
        result = target_.makeIndirect(QPDFObjectHandle::newDictionary());
    else if (object.isArray())
        result = target_.makeIndirect(QPDFObjectHandle::newArray());
    else
        result = target_.makeIndirect(object.shallowCopy());
    copies_[original] = result;
    if (object.isDictionary() || object.isArray())
        fillContainer(object, result);
    return result;
}

QPDFObjectHandle CosCopier::copyChild(QPDFObjectHandle child) {
    if (!source_.isIndirect(child))
        return copyDirect(child);
    // Within one document, a shallow copy stores the child handle itself, so the copy and the
    // original share that indirect object.
    if (!deep_)
        return child;
    return copyIndirect(child);
}

QPDFObjectHandle CosCopier::copyDirect(QPDFObjectHandle object) {
    if (object.isDictionary() || object.isArray()) {
        QPDFObjectHandle result = object.isDictionary() ? QPDFObjectHandle::newDictionary()
                                                        : QPDFObjectHandle::newArray();
        fillContainer(object, result);
        return result;
    }
    return object.shallowCopy();
}

void CosCopier::fillContainer(QPDFObjectHandle from, QPDFObjectHandle to) {
    if (from.isDictionary()) {
        for (auto& [key, value] : from.ditems())
            if (!value.isNull())
                to.replaceKey(key, target_.prepareStore(to, copyChild(value)));
        return;
    }
    for (auto& item : from.aitems())
        to.appendItem(target_.prepareStore(to, copyChild(item)));
}

} // namespace host
