// Parses content bytes (qpdf's content tokenizer) into an element list. Graphics-state
// operators are tracked, not kept: each element gets the state, matrix, clip and layer in
// effect where it is drawn. Damaged content is read as far as it goes: the elements of its
// valid parts are built and every problem is reported as a warning.
#pragma once

#include "pdfedit/ContentTree.h"

#include <string>

namespace host {

struct ContentParseInput {
    std::string bytes;
    std::string where; // "page 3", "form 12 0", used in warnings
    Box area;          // what a shading fills when nothing clips it
};

// Fills `target` (its resources already set) from the bytes; warnings go to target.warnings.
void parseContent(ContentObjects& objects, const ContentParseInput& input, Content& target);

} // namespace host
