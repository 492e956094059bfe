// The inline property lists of a tree that were parsed for a caller. They live in the tree, and
// so do the Cos handles given for them and for the values read from them: when the tree is
// dropped, those handles go too and raise "The object no longer exists." from then on. A list
// changed through its handles since it was parsed holds what the page's content does not say
// yet, so its tree is kept for the next commit.
#pragma once

#include <cstdint>
#include <vector>

namespace host {

class Content;
class CosStore;

struct ParsedProperties {
    bool changed = false;
    // The Cos ids given for the lists parsed now and their direct values, each container before
    // what it holds, so that freeing them in order lets go of each value once its container is
    // gone. (The ids of a list whose parse the Cos table let go are freed with its element.)
    std::vector<uint32_t> ids;
};

ParsedProperties parsedProperties(Content& content, CosStore& cos);

// Frees the ids once the tree is gone (ids of values a caller stored elsewhere stay).
void freeParsedProperties(const ParsedProperties& parsed, CosStore& cos);

} // namespace host
