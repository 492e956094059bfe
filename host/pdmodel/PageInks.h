// The inks of a page: the four process inks, then every spot colorant that a Separation or
// DeviceN colour space used by the page's content names (in its own content, its forms,
// images, shadings and patterns), once each, in order of first use.
#pragma once

#include "host/HostRecords.h"

#include <qpdf/QPDFObjectHandle.hh>

#include <vector>

namespace host {

// Reads the page's content only when a spot colour space is reachable from its resources.
std::vector<HostPageInk> pageInks(QPDFObjectHandle page);
// How many page contents the inks were read from so far, in this process (tests read it).
long pageInkContentWalks();

// A spot ink's record from its CMYK equivalent (null: none is known).
HostPageInk spotInk(HostAtom colorant, const float* cmyk);

} // namespace host
