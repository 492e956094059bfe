/*
 * Builds the resource dictionary of a regenerated content. use() records names the content already
 * writes; nameFor() gives an object the name already recorded for it, else the original key
 * holding it, else the first free numbered name; build() copies the original dictionary and
 * replaces each managed category with only the recorded names. Objects are matched by object and
 * generation number when indirect and by address when direct. sameResources compares two
 * dictionaries key by key, recursing into direct dictionaries.
 */
#include "pdfedit/ResourceNames.h"

namespace host {
namespace {

const char* const managed[] = {"ExtGState", "ColorSpace", "Font",      "XObject",
                               "Pattern",   "Shading",    "Properties"};

} // namespace

// A non-dictionary original becomes an empty dictionary, so later lookups always act on a
// dictionary.
ResourceNames::ResourceNames(QPDFObjectHandle original)
    : original_(original.isDictionary() ? original : QPDFObjectHandle::newDictionary()) {}

ResourceNames::Identity ResourceNames::identityOf(QPDFObjectHandle& object) {
    if (object.isIndirect()) {
        const QPDFObjGen og = object.getObjGen();
        // Object number in the high 32 bits, generation in the low 32: object 12 generation 0
        // gives 12 << 32.
        return {true, static_cast<uint64_t>(static_cast<uint32_t>(og.getObj())) << 32 |
                          static_cast<uint32_t>(og.getGen())};
    }
    return {false, reinterpret_cast<uintptr_t>(object.getObjectPtr())};
}

void ResourceNames::record(Category& category, const std::string& name, QPDFObjectHandle value) {
    // A name already used keeps its first object. For a new name, the object's reverse entry keeps
    // whichever name sorts first byte-wise: recording GS2 then GS10 for one object leaves GS10.
    if (!category.used.emplace(name, value).second)
        return;
    auto [at, added] = category.usedNames.emplace(identityOf(value), name);
    if (!added && name < at->second)
        at->second = name;
}

void ResourceNames::use(const std::string& category, const std::string& name,
                        QPDFObjectHandle object) {
    if (name.empty())
        return;
    QPDFObjectHandle dict = original_.getKey("/" + category);
    QPDFObjectHandle value =
        dict.isDictionary() && dict.hasKey("/" + name) ? dict.getKey("/" + name) : object;
    if (value.isInitialized() && !value.isNull())
        record(categories_[category], name, value);
}

std::string ResourceNames::nameFor(const std::string& category, QPDFObjectHandle object,
                                   const std::string& prefix) {
    Category& names = categories_[category];
    const Identity id = identityOf(object);
    if (auto found = names.usedNames.find(id); found != names.usedNames.end())
        return found->second;
    QPDFObjectHandle dict = original_.getKey("/" + category);
    // The original category is indexed once, on first need; ditems walks keys in order and emplace
    // keeps the first key found for each object, with its leading slash dropped.
    if (!names.originalIndexed) {
        names.originalIndexed = true;
        if (dict.isDictionary())
            for (auto& [key, value] : dict.ditems())
                names.originalNames.emplace(identityOf(value), key.substr(1));
    }
    if (auto found = names.originalNames.find(id); found != names.originalNames.end()) {
        const std::string name = found->second;
        record(names, name, dict.getKey("/" + name));
        return name;
    }
    // Names are only ever taken, never given back: the first free one is never below the
    // last one given.
    int& n = names.nextFree.emplace(prefix, 1).first->second;
    for (;; ++n) {
        const std::string name = prefix + std::to_string(n);
        if (!names.used.count(name) && !(dict.isDictionary() && dict.hasKey("/" + name))) {
            record(names, name, object);
            ++n;
            return name;
        }
    }
}

namespace {

// The same numbered object, or direct values that read the same.
bool sameValue(QPDFObjectHandle a, QPDFObjectHandle b) {
    if (a.isIndirect() || b.isIndirect())
        return a.isIndirect() && b.isIndirect() && a.getObjGen() == b.getObjGen();
    if (a.isDictionary() && b.isDictionary())
        return sameResources(a, b);
    return a.unparse() == b.unparse();
}

} // namespace

bool sameResources(QPDFObjectHandle a, QPDFObjectHandle b) {
    if (!a.isDictionary() || !b.isDictionary())
        return false;
    const std::map<std::string, QPDFObjectHandle> left = a.getDictAsMap();
    const std::map<std::string, QPDFObjectHandle> right = b.getDictAsMap();
    if (left.size() != right.size())
        return false;
    // Both maps are sorted and equal in size, so stepping them together pairs the keys that must
    // match.
    for (auto l = left.begin(), r = right.begin(); l != left.end(); ++l, ++r)
        if (l->first != r->first || !sameValue(l->second, r->second))
            return false;
    return true;
}

QPDFObjectHandle ResourceNames::build() const {
    QPDFObjectHandle out = QPDFObjectHandle::newDictionary();
    for (const auto& [key, value] : original_.ditems())
        out.replaceKey(key, value);
    // Each managed category is removed from the copy and put back only when a name in it was used,
    // so unused managed categories vanish while other entries stay.
    for (const char* category : managed) {
        out.removeKey(std::string("/") + category);
        auto found = categories_.find(category);
        if (found == categories_.end() || found->second.used.empty())
            continue;
        QPDFObjectHandle dict = QPDFObjectHandle::newDictionary();
        for (const auto& [name, value] : found->second.used)
            dict.replaceKey("/" + name, value);
        out.replaceKey(std::string("/") + category, dict);
    }
    return out;
}

} // namespace host
