// Colours as the information pane writes them.
#pragma once

#include "host/Host.h"

#include <string>

// The display name of a colour space's family ("DeviceCMYK", "Calibrated Gray", ...); the empty
// text for a null space or a family without a name.
const char* ColorSpaceDisplayName(HostColorSpace space);
// The display name of a colour's space. A colour of the graphic state without a space is in
// DeviceGray, the default the host leaves out.
const char* ColorDisplayName(const HostColorSpec& color);
// "[" then each component as "%.3f  " then "]"; "None" without components.
std::string ColorComponentsText(const HostColorSpec& color);
