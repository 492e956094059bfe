// Whether a page's resources can bring in a spot colorant at all: when no Separation or DeviceN
// colour space is reachable from them, no content drawn with them can use one, so its inks are
// known without reading the content.
#pragma once

#include <qpdf/QPDFObjectHandle.hh>

namespace host {

// True when a Separation or DeviceN colour space array is reachable from the object through
// dictionaries, arrays and stream dictionaries (forms, images, shadings, patterns and colour
// spaces nested in any of them), leaving out what drawing never takes a colour space from
// (fonts, graphics states, marked-content properties). Each indirect object is looked at once.
bool reachesSpotColorSpace(QPDFObjectHandle object);

} // namespace host
