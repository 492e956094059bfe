// The inks of a page: the four process inks, then every spot colorant that a Separation or
// DeviceN colour space used by the page's content names (in its own content, its forms,
// images, shadings and patterns), once each, in order of first use.
#pragma once

#include "host/HostRecords.h"

#include <qpdf/QPDFObjectHandle.hh>

#include <vector>

namespace host {

std::vector<HostPageInk> pageInks(QPDFObjectHandle page);

// A spot ink's record from its CMYK equivalent (null: none is known).
HostPageInk spotInk(HostAtom colorant, const float* cmyk);

} // namespace host
