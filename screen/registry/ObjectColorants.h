// Which colorants a page element paints with, and which separations apply to it under its
// document's colour mode. Process colorant names are never collected as spot colorants.
#pragma once

#include "ScreenModel.h"

#include <string>
#include <vector>

using ColorantList = std::vector<std::string>;

// The name is a separation of the document's colour mode.
bool IsColorantValidForMode(HostDocView view, const std::string& name);
// Appends the spot colorants of a Separation, DeviceN or Indexed colour space given as an array.
void CollectColorSpaceColorants(HostCosObj colorSpace, ColorantList& list);
// Appends the spot colorants the element at the path paints with, once each, as first met.
void CollectElementColorants(HostDocView view, const ObjectPath& path, ColorantList& list);
// The same for an element at hand (null: none), for a walk that holds it already.
void CollectColorantsOf(HostElement element, ColorantList& list);
// A separation of the mode counts as used by every element; a spot colorant when the element
// paints with it.
bool ObjectUsesColorant(HostDocView view, const std::string& name, const ObjectPath& path);
// The separations of the mode, in order, then the element's spot colorants.
void CollectSeparationNames(HostDocView view, const ObjectPath& path, ColorantList& list);
// The separations of a colour mode: "Gray"; the four process colours; or the HiFi names.
ColorantList ModeSeparations(int32_t colorMode, const ColorantList& hiFiColors);
