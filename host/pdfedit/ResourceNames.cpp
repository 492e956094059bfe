#include "pdfedit/ResourceNames.h"

namespace host {
namespace {

const char* const managed[] = {"ExtGState", "ColorSpace", "Font",      "XObject",
                               "Pattern",   "Shading",    "Properties"};

bool sameObject(QPDFObjectHandle a, QPDFObjectHandle b) {
    if (a.isIndirect() || b.isIndirect())
        return a.isIndirect() && b.isIndirect() && a.getObjGen() == b.getObjGen();
    return a.isSameObjectAs(b);
}

} // namespace

ResourceNames::ResourceNames(QPDFObjectHandle original)
    : original_(original.isDictionary() ? original : QPDFObjectHandle::newDictionary()) {}

void ResourceNames::use(const std::string& category, const std::string& name,
                        QPDFObjectHandle object) {
    if (name.empty())
        return;
    QPDFObjectHandle dict = original_.getKey("/" + category);
    QPDFObjectHandle value =
        dict.isDictionary() && dict.hasKey("/" + name) ? dict.getKey("/" + name) : object;
    if (value.isInitialized() && !value.isNull())
        used_[category].emplace(name, value);
}

std::string ResourceNames::nameFor(const std::string& category, QPDFObjectHandle object,
                                   const std::string& prefix) {
    auto& used = used_[category];
    for (const auto& [name, value] : used)
        if (sameObject(value, object))
            return name;
    QPDFObjectHandle dict = original_.getKey("/" + category);
    if (dict.isDictionary()) {
        for (const auto& [key, value] : dict.ditems()) {
            if (sameObject(value, object)) {
                used.emplace(key.substr(1), value);
                return key.substr(1);
            }
        }
    }
    for (int n = 1;; ++n) {
        const std::string name = prefix + std::to_string(n);
        if (!used.count(name) && !(dict.isDictionary() && dict.hasKey("/" + name))) {
            used.emplace(name, object);
            return name;
        }
    }
}

QPDFObjectHandle ResourceNames::build() const {
    QPDFObjectHandle out = QPDFObjectHandle::newDictionary();
    for (const auto& [key, value] : original_.ditems())
        out.replaceKey(key, value);
    for (const char* category : managed) {
        out.removeKey(std::string("/") + category);
        auto found = used_.find(category);
        if (found == used_.end() || found->second.empty())
            continue;
        QPDFObjectHandle dict = QPDFObjectHandle::newDictionary();
        for (const auto& [name, value] : found->second)
            dict.replaceKey("/" + name, value);
        out.replaceKey(std::string("/") + category, dict);
    }
    return out;
}

} // namespace host
