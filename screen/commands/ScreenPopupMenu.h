// The popup of the picking tools: a right click on a page with picks offers the object
// dialogs.
#pragma once

#include "host/Host.h"

// Shows the popup when the page view's document has picks; the host runs the chosen item.
// Answers true.
HostBool ScreenToolRightClick(HostToolRec* tool, HostPageView pageView, int32_t x, int32_t y);
