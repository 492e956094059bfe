// What an image element's dictionary says (an XObject's, or an inline image's with its
// abbreviated keys): attributes and filters.
#pragma once

#include "pdfedit/ContentTree.h"

#include "host/HostRecords.h"

#include <string>
#include <vector>

namespace host {

// An image dictionary entry under its full key or, for inline images, its abbreviation.
QPDFObjectHandle imageEntry(Element& image, const char* key, const char* abbreviation);

HostImageAttributes imageAttributes(Element& image);

struct ImageFilter {
    std::string name; // the full filter name, abbreviations expanded
    QPDFObjectHandle params;
};
std::vector<ImageFilter> imageFilters(Element& image);

} // namespace host
