// Redrawing page views and setting the active document's modified flag after a zone edit.
#pragma once

#include "host/Host.h"

#include <cstdint>

// Invalidates the whole view and draws it at once.
void InvalidatePageView(HostPageView view);
// The same for the page view of the active document; nothing without one.
void InvalidateActivePageView();
// Sets (modified) or clears the document's modified flag.
void RestoreDocModified(HostDocument document, uint16_t modified);
// The same for the active document; nothing without one.
void SetActiveDocModified(uint16_t modified);
