#include "cos/CosCopier.h"

namespace host {

QPDFObjectHandle CosCopier::copy(QPDFObjectHandle object) {
    if (object.isIndirect())
        return copyIndirect(object);
    return copyDirect(object);
}

// An indirect copy is registered before its children are copied, so a cycle back to it
// refers to the copy.
QPDFObjectHandle CosCopier::copyIndirect(QPDFObjectHandle object) {
    auto found = copies_.find(object.getObjGen());
    if (found != copies_.end())
        return found->second;
    QPDFObjectHandle result;
    if (object.isStream()) {
        auto data = object.getRawStreamData();
        result = target_.newStream(
            std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize()));
        copies_[object.getObjGen()] = result;
        fillContainer(object.getDict(), result.getDict());
        return result;
    }
    if (object.isDictionary())
        result = target_.makeIndirectObject(QPDFObjectHandle::newDictionary());
    else if (object.isArray())
        result = target_.makeIndirectObject(QPDFObjectHandle::newArray());
    else
        result = target_.makeIndirectObject(object.shallowCopy());
    copies_[object.getObjGen()] = result;
    if (object.isDictionary() || object.isArray())
        fillContainer(object, result);
    return result;
}

QPDFObjectHandle CosCopier::copyChild(QPDFObjectHandle child) {
    if (!child.isIndirect())
        return copyDirect(child);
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
                to.replaceKey(key, copyChild(value));
        return;
    }
    for (auto& item : from.aitems())
        to.appendItem(copyChild(item));
}

} // namespace host
