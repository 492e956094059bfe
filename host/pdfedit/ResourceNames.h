// The resources a regenerated content uses, named deterministically: names the content used
// keep their objects; an ExtGState or colour space keeps the name under which the original
// resources already hold that same object, or gets the next free "GS<n>" / "CS<n>". Only what
// is used is kept in the categories content names (ExtGState, ColorSpace, Font, XObject,
// Pattern, Shading, Properties); other entries of the resource dictionary stay as they were.
// Objects are found by their identity in maps, and free names are counted on from the last one
// given, so a content of many resources names each in the same time as one of a few.
#pragma once

#include <qpdf/QPDFObjectHandle.hh>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

namespace host {

// Whether two resource dictionaries say the same: the same keys, naming the same numbered objects
// and equal direct values. A page whose regenerated content uses its resources as they are keeps
// them, rather than holding a copy of its own.
bool sameResources(QPDFObjectHandle a, QPDFObjectHandle b);

class ResourceNames {
public:
    explicit ResourceNames(QPDFObjectHandle original);

    // Records a name the content uses; its object is the original one when the original
    // resources hold the name, `object` otherwise (nothing is recorded when both are null).
    void use(const std::string& category, const std::string& name, QPDFObjectHandle object);
    // The name of the object within the category (see above).
    std::string nameFor(const std::string& category, QPDFObjectHandle object,
                        const std::string& prefix);
    // The new resource dictionary (a direct object).
    QPDFObjectHandle build() const;

private:
    // An object as the same object: an indirect one by its number, a direct one by its address.
    struct Identity {
        bool indirect;
        uint64_t key;
        bool operator==(const Identity&) const = default;
    };
    struct IdentityHash {
        size_t operator()(const Identity& id) const {
            return std::hash<uint64_t>()(id.key) ^ (id.indirect ? 0x9e3779b97f4a7c15ull : 0);
        }
    };
    using NameOf = std::unordered_map<Identity, std::string, IdentityHash>;
    struct Category {
        std::map<std::string, QPDFObjectHandle> used;
        NameOf usedNames; // the first name, in name order, of each object used
        bool originalIndexed = false;
        NameOf originalNames; // the first key, in key order, of each original object
        // By prefix: every "<prefix><n>" below this number is taken.
        std::map<std::string, int> nextFree;
    };
    static Identity identityOf(QPDFObjectHandle& object);
    // Records the name's object unless the name is used already.
    static void record(Category& category, const std::string& name, QPDFObjectHandle value);

    mutable QPDFObjectHandle original_;
    std::map<std::string, Category> categories_;
};

} // namespace host
