/*
 * Walks a content tree depth first through containers and groups, and from each container whose
 * properties were parsed collects the Cos ids given for that list, noting whether its text changed
 * since parsing. freeParsedProperties later frees each collected id in the order gathered.
 */
#include "pdfedit/ParsedProperties.h"

#include "cos/CosStore.h"
#include "pdfedit/ContentTree.h"

namespace host {
namespace {

void walk(Content& content, CosStore& cos, ParsedProperties& parsed) {
    for (const auto& e : content.elements) {
        if (e->type != HostElementContainer && e->type != HostElementGroup)
            continue;
        if (e->type == HostElementContainer) {
            // An index of zero means the container's list was never parsed, so it adds no ids;
            // once changed is set, textChanged is no longer asked.
            if (const uint32_t index = e->parsedPropertiesIndex()) {
                if (!parsed.changed && cos.textChanged(index))
                    parsed.changed = true;
                cos.parsedIds(index, parsed.ids);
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
