// Finding the page element an object path names, with or without its box on the page. Each
// call acquires the page and its content and releases them before it returns; the host keeps
// the elements alive while the document is open. While page contents are held
// (HeldPageContents), a path is walked on from where it leaves the path found before it, so a
// step over many objects deep in nested forms walks each form once, not once per object.
#pragma once

#include "ScreenModel.h"

// The element at the path, or null when the path names none (a page or index out of range,
// or a position that is not a form, container or group while the path goes deeper). Callers
// pass level 1 and no content.
HostElement LocatePageElement(HostDocView view, const ObjectPath& path, int32_t* level,
                              HostContent content);
// The element's bounding box in page space in *out, with the matrices of the forms on the way;
// false (and *out untouched) when the path names no element. Callers pass level 1, no content
// and the identity matrix.
bool LocatePageElementBBox(HostDocView view, const ObjectPath& path, int32_t* level,
                           HostContent content, HostFixedMatrix* matrix, HostFixedRect* out);

// The content inside a form, container or group; null for any other element.
HostContent InnerContentOf(HostElement element);
