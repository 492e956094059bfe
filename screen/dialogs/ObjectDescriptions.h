// What the dialogs that list page objects show of them and do with them: the element type, the
// information panel's two lines, the display name of a colour space, and the picks they make
// in the page view.
#pragma once

#include "ScreenModel.h"

#include <string>
#include <vector>

// "Text", "Path", "Image" or "Shading" from the string table; "" for any other type.
std::string ElementTypeText(int32_t type);
// The type of the element at the path; 0 when the path names none.
int32_t ElementTypeAt(HostDocView view, const ObjectPath& path);
// The family name, ICC-based spaces of 1, 3 or 4 components told apart as gray, RGB and CMYK;
// "" for no colour space.
std::string ColorSpaceDisplayName(HostColorSpace space);

// The information panel about one page element: its type, and the paint operation of a path
// or the colour space of an image or a shading. A value that cannot be read is left empty.
struct ObjectInfoLines {
    std::string label, value, label2, value2;
};
ObjectInfoLines DescribeElement(HostDocView view, const ObjectPath& path);

// The document's picks become the objects at the paths (none for no paths), the first one's
// page is shown and the page view repainted, so that no outline of an earlier pick stays.
void PickObjectsInView(HostDocView view, const std::vector<ObjectPath>& paths);
// The paths of the document's picks, in selection order.
std::vector<ObjectPath> PickedPaths(HostDocView view);
void RedrawDocPageView(HostDocView view);
