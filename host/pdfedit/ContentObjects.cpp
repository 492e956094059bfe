/*
 * Builds the colour-space, ExtGState, font, soft-mask and DeviceN objects from Cos values, and
 * keeps per-document tables so that each device family and each indirect Cos object maps to one
 * shared object. makeColorSpace turns a name or a family array into a ColorSpaceObj, looking names
 * up in a ColorSpace resource dictionary. ContentObjects::colorSpace, extGState and font cache
 * their results by family or object id, while direct values get a new object on each call. The
 * shares methods say whether an object is the one held in those tables, and caller references are
 * counted per handle until released.
 */
#include "pdfedit/ContentObjects.h"

namespace host {
namespace {

struct FamilyInfo {
    const char* family;
    int components;
};

// Device families and the abbreviations inline images use.
std::optional<FamilyInfo> deviceFamily(const std::string& name) {
    // Abbreviated and full names give the same canonical family, so "G" and "DeviceGray" end up as
    // one object; Pattern is found here too, though isDevice excludes it.
    if (name == "DeviceGray" || name == "G")
        return FamilyInfo{"DeviceGray", 1};
    if (name == "DeviceRGB" || name == "RGB")
        return FamilyInfo{"DeviceRGB", 3};
    if (name == "DeviceCMYK" || name == "CMYK")
        return FamilyInfo{"DeviceCMYK", 4};
    if (name == "Pattern")
        return FamilyInfo{"Pattern", 1};
    return std::nullopt;
}

// The family comes from the array's first item with its leading slash cut off. For example,
// [/ICCBased s] whose stream s has /N 3 gives 3 components, while a missing or out-of-range /N, or
// a DeviceN without a name array, gives null.
std::shared_ptr<ColorSpaceObj> fromArray(Document& doc, QPDFObjectHandle cos) {
    if (!cos.isArray() || cos.getArrayNItems() < 1 || !cos.getArrayItem(0).isName())
        return nullptr;
    std::string family = cos.getArrayItem(0).getName().substr(1);
    if (family == "I")
        family = "Indexed";
    const int n = cos.getArrayNItems();
    // A one-item array has no second item, so null stands in and the ICCBased and DeviceN checks
    // fail as they should.
    QPDFObjectHandle second = n > 1 ? cos.getArrayItem(1) : QPDFObjectHandle::newNull();
    int components = 0;
    if (family == "CalGray" || family == "Indexed" || family == "Separation" || family == "Pattern")
        components = 1;
    else if (family == "CalRGB" || family == "Lab")
        components = 3;
    else if (family == "ICCBased") {
        QPDFObjectHandle count =
            second.isStream() ? second.getDict().getKey("/N") : QPDFObjectHandle::newNull();
        components = count.isInteger() ? static_cast<int>(count.getIntValue()) : 0;
        if (components < 1 || components > 32)
            return nullptr;
    } else if (family == "DeviceN") {
        // DeviceN has one component per colorant name in its second item.
        components = second.isArray() ? second.getArrayNItems() : 0;
        if (components < 1)
            return nullptr;
    } else if (auto device = deviceFamily(family)) {
        // A device family written as an array, such as [/DeviceRGB], is rebuilt as the plain name
        // so it matches the name form.
        return std::make_shared<ColorSpaceObj>(
            doc, device->family, device->components,
            QPDFObjectHandle::newName(std::string("/") + device->family));
    } else {
        return nullptr;
    }
    return std::make_shared<ColorSpaceObj>(doc, family, components, cos);
}

} // namespace

ColorSpaceObj::ColorSpaceObj(Document& doc, std::string family, int components,
                             QPDFObjectHandle cos)
    : doc_(doc), family_(std::move(family)), components_(components), cos_(std::move(cos)),
      registration_(this, HandleKind::ColorSpace, doc) {}

bool ColorSpaceObj::isDevice() const {
    return family_ == "DeviceGray" || family_ == "DeviceRGB" || family_ == "DeviceCMYK";
}

// A space starts at black in CMYK (0,0,0,1) and at full tint, 1.0 per component, in Separation and
// DeviceN. Pattern starts with no components, and every other space starts at zeros, so DeviceRGB
// gives {0,0,0} and Indexed gives {0}.
std::vector<double> ColorSpaceObj::initialColor() const {
    if (family_ == "DeviceCMYK")
        return {0, 0, 0, 1};
    if (family_ == "Separation" || family_ == "DeviceN")
        return std::vector<double>(static_cast<size_t>(components_), 1.0);
    if (family_ == "Pattern")
        return {};
    return std::vector<double>(static_cast<size_t>(components_), 0.0);
}

SoftMaskObj::SoftMaskObj(Document& doc, QPDFObjectHandle value)
    : doc_(doc), value_(std::move(value)), registration_(this, HandleKind::SoftMask, doc) {}

ExtGStateObj::ExtGStateObj(Document& doc, QPDFObjectHandle dict)
    : doc_(doc), dict_(std::move(dict)), registration_(this, HandleKind::ExtGState, doc) {}

bool ExtGStateObj::hasSoftMaskDictionary() const {
    // False when the entry is absent or is a name, as with /None.
    return dict_.isDictionary() && dict_.getKey("/SMask").isDictionary();
}

FontObj::FontObj(Document& doc, QPDFObjectHandle dict)
    : doc_(doc), dict_(dict), metrics_(dict), registration_(this, HandleKind::Font, doc) {}

DeviceNColorObj::DeviceNColorObj(Document& doc, std::vector<double> components)
    : components_(std::move(components)), registration_(this, HandleKind::DeviceNColor, doc) {}

std::shared_ptr<ColorSpaceObj> makeColorSpace(Document& doc, QPDFObjectHandle value,
                                              QPDFObjectHandle resources) {
    // A device name is tried first, then the resource entry. A resource that is itself a name is
    // resolved again with null resources, so only a device name can end that chain; a name leading
    // to another resource name gives null.
    if (value.isName()) {
        const std::string name = value.getName().substr(1);
        if (auto device = deviceFamily(name))
            return std::make_shared<ColorSpaceObj>(
                doc, device->family, device->components,
                QPDFObjectHandle::newName(std::string("/") + device->family));
        if (resources.isDictionary() && resources.hasKey(value.getName())) {
            QPDFObjectHandle named = resources.getKey(value.getName());
            // A resource may itself be a device name ("/CS0 /DeviceRGB").
            return named.isName() ? makeColorSpace(doc, named, QPDFObjectHandle::newNull())
                                  : fromArray(doc, named);
        }
        return nullptr;
    }
    return fromArray(doc, value);
}

std::shared_ptr<ColorSpaceObj> ContentObjects::colorSpace(QPDFObjectHandle value,
                                                          QPDFObjectHandle resources) {
    QPDFObjectHandle resolved = value;
    // A resource name is resolved before caching, so that /CS0 mapped to /DeviceRGB returns the
    // same cached object as /DeviceRGB itself.
    if (value.isName() && !deviceFamily(value.getName().substr(1)) && resources.isDictionary())
        resolved = resources.getKey(value.getName());
    if (resolved.isName()) {
        auto device = deviceFamily(resolved.getName().substr(1));
        if (!device)
            return nullptr;
        // The key is the canonical family, so "RGB" and "DeviceRGB" share one slot. A failed build
        // leaves the slot empty and is retried on the next call.
        auto& slot = deviceSpaces_[device->family];
        if (!slot)
            slot = makeColorSpace(doc_, resolved, QPDFObjectHandle::newNull());
        return slot;
    }
    if (resolved.isIndirect()) {
        auto& slot = indirectSpaces_[resolved.getObjGen()];
        if (!slot)
            slot = makeColorSpace(doc_, resolved, QPDFObjectHandle::newNull());
        return slot;
    }
    // A direct array gets a new object on each call and is never entered in a table.
    return makeColorSpace(doc_, resolved, QPDFObjectHandle::newNull());
}

std::shared_ptr<ExtGStateObj> ContentObjects::extGState(QPDFObjectHandle dict) {
    if (!dict.isDictionary())
        return nullptr;
    if (!dict.isIndirect())
        return std::make_shared<ExtGStateObj>(doc_, dict);
    // Indirect dictionaries are keyed by object and generation, so each use of that ExtGState
    // returns the same object.
    auto& slot = indirectExtGStates_[dict.getObjGen()];
    if (!slot)
        slot = std::make_shared<ExtGStateObj>(doc_, dict);
    return slot;
}

std::shared_ptr<FontObj> ContentObjects::font(QPDFObjectHandle dict) {
    if (!dict.isDictionary())
        return nullptr;
    if (!dict.isIndirect())
        return std::make_shared<FontObj>(doc_, dict);
    auto& slot = indirectFonts_[dict.getObjGen()];
    if (!slot)
        slot = std::make_shared<FontObj>(doc_, dict);
    return slot;
}

namespace {

// True only when the candidate is the very object stored for its Cos object's id, so an object
// built from a direct value is never reported as shared.
template <class Object>
bool sharedAs(const std::map<QPDFObjGen, std::shared_ptr<Object>>& shared, QPDFObjectHandle object,
              const Object& candidate) {
    if (!object.isIndirect())
        return false;
    auto found = shared.find(object.getObjGen());
    return found != shared.end() && found->second.get() == &candidate;
}

} // namespace

bool ContentObjects::shares(const ColorSpaceObj& space) const {
    // Device spaces carry a name, not an indirect object, so their table is searched by pointer.
    for (const auto& [family, device] : deviceSpaces_)
        if (device.get() == &space)
            return true;
    return sharedAs(indirectSpaces_, space.cos(), space);
}

bool ContentObjects::shares(const ExtGStateObj& extGState) const {
    return sharedAs(indirectExtGStates_, extGState.dict(), extGState);
}

bool ContentObjects::shares(const FontObj& font) const {
    return sharedAs(indirectFonts_, font.dict(), font);
}

// Each add for the same handle raises the count, and the stored pointer keeps the object alive
// until the count is back to zero.
void ContentObjects::addCallerReference(std::shared_ptr<void> object, const void* handle) {
    CallerReference& reference = callerReferences_[handle];
    reference.object = std::move(object);
    ++reference.count;
}

void ContentObjects::releaseCallerReference(const void* handle) {
    auto found = callerReferences_.find(handle);
    if (found == callerReferences_.end())
        raise(BadParameter);
    // Erasing the entry drops the stored shared pointer, which may be the object's last owner.
    if (--found->second.count == 0)
        callerReferences_.erase(found);
}

} // namespace host
