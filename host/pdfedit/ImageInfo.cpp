/*
 * Reads an image element's dictionary to fill the host's image attribute record and to list its
 * decode filters. Every lookup goes through imageEntry, which takes a stream XObject's dictionary
 * when the element has one and otherwise the inline image's dictionary, where the abbreviated key
 * is tried when the full one is absent. imageAttributes and imageFilters do not depend on each
 * other; they read only that dictionary and, for the component count, the element's image colour
 * space.
 */
#include "pdfedit/ImageInfo.h"

#include <map>

namespace host {

QPDFObjectHandle imageEntry(Element& image, const char* key, const char* abbreviation) {
    // A stream's dictionary wins, and there only the full key is looked up, never the
    // abbreviation.
    if (image.object().isInitialized() && image.object().isStream())
        return image.object().getDict().getKey(std::string("/") + key);
    InlineImage* inlined = image.inlineImage();
    if (inlined == nullptr || !inlined->dict.isInitialized())
        return QPDFObjectHandle::newNull();
    QPDFObjectHandle value = inlined->dict.getKey(std::string("/") + key);
    // The full key is tried first and the abbreviation only when it is missing, so an inline image
    // may use either spelling.
    return value.isNull() ? inlined->dict.getKey(std::string("/") + abbreviation) : value;
}

HostImageAttributes imageAttributes(Element& image) {
    HostImageAttributes out{};
    auto integer = [&](const char* key, const char* abbreviation) {
        QPDFObjectHandle value = imageEntry(image, key, abbreviation);
        // An absent or non-numeric entry gives 0, and a fractional value is truncated (8.7 gives
        // 8).
        return value.isNumber() ? static_cast<int32_t>(value.getNumericValue()) : 0;
    };
    out.width = integer("Width", "W");
    out.height = integer("Height", "H");
    QPDFObjectHandle stencil = imageEntry(image, "ImageMask", "IM");
    const bool isStencil = stencil.isBool() && stencil.getBoolValue();
    // A stencil mask reports 1 bit per component whatever its BitsPerComponent entry says.
    out.bitsPerComponent = isStencil ? 1 : integer("BitsPerComponent", "BPC");
    // The count comes from the parsed image colour space, and is 0 when there is none, as for a
    // stencil mask.
    out.componentCount = image.imageSpace() ? image.imageSpace()->components() : 0;
    // Mask has no inline abbreviation, so the full key is passed for both.
    QPDFObjectHandle mask = imageEntry(image, "Mask", "Mask");
    // A stencil takes precedence over any Mask entry; flags stay 0 when there is no stencil and
    // Mask is neither a stream nor an array.
    if (isStencil)
        out.flags = HostImageStencilMask;
    else if (mask.isStream())
        out.flags = HostImageMaskStream;
    else if (mask.isArray())
        out.flags = HostImageColorKeyMask;
    return out;
}

std::vector<ImageFilter> imageFilters(Element& image) {
    // Only inline abbreviations are listed: a full name finds no entry and is kept as it is.
    static const std::map<std::string, std::string> abbreviations = {
        {"AHx", "ASCIIHexDecode"}, {"A85", "ASCII85Decode"},  {"LZW", "LZWDecode"},
        {"Fl", "FlateDecode"},     {"RL", "RunLengthDecode"}, {"CCF", "CCITTFaxDecode"},
        {"DCT", "DCTDecode"},
    };
    QPDFObjectHandle filter = imageEntry(image, "Filter", "F");
    QPDFObjectHandle params = imageEntry(image, "DecodeParms", "DP");
    std::vector<QPDFObjectHandle> names;
    if (filter.isName())
        names.push_back(filter);
    else if (filter.isArray())
        names = filter.getArrayAsVector();
    std::vector<ImageFilter> out;
    for (size_t i = 0; i < names.size(); ++i) {
        // A non-name entry is skipped, but i still advances, so DecodeParms entries stay paired
        // with their filters by position.
        if (!names[i].isName())
            continue;
        // The leading slash of the name is dropped.
        std::string name = names[i].getName().substr(1);
        if (auto found = abbreviations.find(name); found != abbreviations.end())
            name = found->second;
        QPDFObjectHandle p = QPDFObjectHandle::newNull();
        // A single filter takes a DecodeParms dictionary directly; an array of filters takes the
        // DecodeParms array entry at its own index. For Filter [/A85 /Fl] with DecodeParms [null
        // <<...>>], A85 gets no parameters and Fl gets the dictionary.
        if (params.isDictionary() && filter.isName())
            p = params;
        else if (params.isArray() && i < static_cast<size_t>(params.getArrayNItems()))
            p = params.getArrayItem(static_cast<int>(i));
        // Parameters that are not a dictionary (a null array entry, a missing entry) are stored as
        // null.
        out.push_back({name, p.isDictionary() ? p : QPDFObjectHandle::newNull()});
    }
    return out;
}

} // namespace host
