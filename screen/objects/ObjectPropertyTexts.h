// The texts the object properties viewer shows of colours, image filters and shadings.
#pragma once

#include "ScreenModel.h"

#include <string>
#include <vector>

// The family name of the colour's space: "DeviceGray" for the host's null space.
std::string ColorFamilyName(const HostColorSpec& color);
// The components of the colour as fractions of 1, as many as its colour space family has;
// none for indexed, pattern and unknown spaces.
std::vector<float> ColorComponentValues(const HostColorSpec& color);
// "[c1%  c2% ...]" with one decimal, or "None" for no values.
std::string FormatColorValues(const std::vector<float>& values);
// The image's filters in order, joined by "+", the common ones by their everyday names.
std::string ImageFilterText(HostElement image);
// "Type n (...)" for the shading types 1 to 7; "" for any other.
std::string ShadingTypeText(int32_t type);
