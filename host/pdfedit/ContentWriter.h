// Regenerates content bytes and resources from an element list. Each element is written inside
// its own q .. Q with its clip, ExtGState, matrix and the graphic-state operators it needs, so
// nothing one element sets reaches the next.
#pragma once

#include "pdfedit/ContentTree.h"

#include <string>

namespace host {

struct WrittenContent {
    std::string bytes;
    QPDFObjectHandle resources; // direct; only what the content uses in named categories
};

WrittenContent writeContent(Content& content);

} // namespace host
