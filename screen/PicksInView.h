// What the dialogs that list page objects share: the objects made the document's picks with
// the first one's page brought into view, and the type name of an object's element.
#pragma once

#include "ScreenModel.h"

#include <afx.h>

#include <vector>

// Clears the view's picks, picks each object with its box and a fresh serial, shows the first
// one's page and repaints the page view.
void ShowObjectsAsPicks(HostDocView view, const std::vector<ObjectPath>& paths);
// The element's type code, or 0 when the path names no element.
int32_t ElementTypeOf(HostDocView view, const ObjectPath& path);
// "Text", "Path", "Image" or "Shading" for those types; "" for any other.
CString ElementTypeName(int32_t type);
