// A page's boxes as the host reports them: normalised, "MediaBox" and "CropBox" inherited
// through the page tree, a missing "MediaBox" read as US Letter.
#pragma once

#include "host/HostTypes.h"

#include <qpdf/QPDFObjectHandle.hh>

#include <string>

namespace host {

// For "MediaBox", "CropBox", "TrimBox", "BleedBox", "ArtBox": true and the box when the page
// has it; false (out unchanged) otherwise or for any other name.
bool pageBox(QPDFObjectHandle page, const std::string& box, HostFixedRect& out);

// The value on the page or the nearest of its parents that has the key; null when none has it.
// A parent that is no dictionary, or one met again, ends the search: damaged files have both.
QPDFObjectHandle inheritedPageValue(QPDFObjectHandle page, const std::string& key);

} // namespace host
