// What the dialogs that list picked objects show of them: the element type, the display name
// of a colour space, the colour space of a shading, and the picks they make in the page view.
#pragma once

#include "ScreenModel.h"

#include <string>
#include <vector>

// "Text", "Path", "Image" or "Shading" from the string table; "" for any other type.
std::string ElementTypeText(int32_t type);
// The type of the element at the path; 0 when the path names none.
int32_t ElementTypeAt(HostDocView view, const ObjectPath& path);
// The family name, ICC-based spaces of 1, 3 or 4 components told apart as gray, RGB and CMYK.
std::string ColorSpaceDisplayName(HostColorSpace space);
// The value of the key in a dictionary of the view's document.
HostCosObj DictValue(HostDocView view, HostCosObj dict, const char* key);
// The family of the shading's colour space as its dictionary names it: the name itself, or
// the first element of an array; "" otherwise.
std::string ShadingColorSpaceName(HostDocView view, HostElement shading);
// The document's picks become the objects at the paths, the first one's page is shown and the
// page view repainted; with no paths the picks are only cleared.
void PickObjectsInView(HostDocView view, const std::vector<ObjectPath>& paths);
// The paths of the document's picks, in selection order.
std::vector<ObjectPath> PickedPaths(HostDocView view);
void RedrawDocPageView(HostDocView view);
