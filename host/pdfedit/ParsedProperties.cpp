#include "pdfedit/ParsedProperties.h"

#include "cos/CosStore.h"
#include "pdfedit/ContentTree.h"

#include <qpdf/QPDFObjectHandle.hh>

#include <exception>
#include <string>

namespace host {
namespace {

// The ids of the object and of the direct values inside it, containers first.
void collect(QPDFObjectHandle object, CosStore& cos, std::vector<uint32_t>& ids) {
    if (object.isIndirect())
        return;
    if (uint32_t id = cos.find(object))
        ids.push_back(id);
    if (object.isDictionary()) {
        for (const std::string& key : object.getKeys())
            collect(object.getKey(key), cos, ids);
    } else if (object.isArray()) {
        const int count = object.getArrayNItems();
        for (int i = 0; i < count; ++i)
            collect(object.getArrayItem(i), cos, ids);
    }
}

// The list as written reads back as the parsed one unless a caller changed it.
bool changed(const std::string& written, QPDFObjectHandle& properties) {
    try {
        return QPDFObjectHandle::parse(written).unparse() != properties.unparse();
    } catch (const std::exception&) {
        return true; // it read once: keep what was read rather than guess
    }
}

void walk(Content& content, CosStore& cos, ParsedProperties& parsed) {
    for (const auto& e : content.elements) {
        if (e->type != HostElementContainer && e->type != HostElementGroup)
            continue;
        if (e->type == HostElementContainer && e->propertiesName().empty()) {
            QPDFObjectHandle& properties = e->containerParts().properties;
            if (properties.isInitialized() && !properties.isNull()) {
                if (!parsed.changed && changed(e->inlineProperties(), properties))
                    parsed.changed = true;
                collect(properties, cos, parsed.ids);
            }
        }
        if (e->children() != nullptr)
            walk(*e->children(), cos, parsed);
    }
}

} // namespace

ParsedProperties parsedProperties(Content& content, CosStore& cos) {
    ParsedProperties parsed;
    walk(content, cos, parsed);
    return parsed;
}

void freeParsedProperties(const ParsedProperties& parsed, CosStore& cos) {
    for (uint32_t id : parsed.ids)
        cos.freeUnheld(id);
}

} // namespace host
