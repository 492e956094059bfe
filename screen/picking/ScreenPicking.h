// Picking with the tools: the object under a click, or every object inside a dragged
// rectangle, made the document's selection or added to it.
#pragma once

#include "ScreenModel.h"

// Picks the topmost object under the device point. Without extend the selection becomes that
// object alone (or empty when nothing is hit); with extend the object is added, or taken out
// when it is already picked. Answers 1 when an object was added.
HostBool PickObjectAtPoint(HostPageView pageView, int32_t x, int32_t y, uint16_t extend);
// Picks every object wholly inside the device rectangle; without extend they replace the
// selection, with it they are added (again, when already picked). Answers 0.
HostBool PickObjectsInRect(HostPageView pageView, const HostDevRect& rect, uint16_t extend);
