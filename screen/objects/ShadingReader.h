// The one reader of a shading's dictionary for the dialogs that describe page objects: every
// value's type is checked before it is read, so that a damaged or unusual dictionary gives an
// empty value instead of a host error in the middle of a dialog.
#pragma once

#include "ScreenModel.h"

#include <string>

struct ShadingProperties {
    int32_t type = 0;       // "ShadingType" when it is an integer of 32 bits; 0 otherwise
    std::string colorSpace; // the family the "ColorSpace" entry names; "" when it names none
};

// A mesh shading is a stream: its entries are those of the stream's dictionary.
ShadingProperties ReadShadingProperties(HostDocView view, HostElement shading);
