// Repainting every open document's page view, after the picks or the screens changed.
#pragma once

#include "host/Host.h"

void RedrawAllDocuments(void* clientData);
// Invalidates and repaints the view's page view; answers true to go on enumerating.
HostBool ScreenInvalidateDocView(HostDocView view, void* clientData);
