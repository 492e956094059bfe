// Finding the page elements under a point or inside a rectangle of the current page of a page
// view, for the picking tools.
#pragma once

#include "ScreenModel.h"

#include <vector>

// The topmost pickable element under the page-space point: fills *out (path, box on the page,
// a new serial) and answers true. Callers pass an empty path and no content or matrix; the
// page's content is then acquired in a host exception frame, and a failure is shown in the
// host's alert and answers false.
bool HitTestPageElement(HostPageView pageView, HostFixed h, HostFixed v, ObjectPath* path,
                        SelectedObject* out, HostContent content, const HostFixedMatrix* matrix);

// Every pickable element whose box on the page lies wholly inside the rectangle, topmost
// first, as new picks appended to out (the caller owns them). Callers pass an empty path and
// no content or matrix.
void CollectElementsInRect(HostPageView pageView, const HostFixedRect& rect, ObjectPath* path,
                           std::vector<SelectedObject*>* out, HostContent content,
                           const HostFixedMatrix* matrix);
