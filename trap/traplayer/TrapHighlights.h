// Trap highlights: the trapping layer's shapes drawn over the page views in the highlight
// colour, from the layer content inline in the pages and from the layer forms.
#pragma once

#include "host/Host.h"

// Draws the highlights of every visible page when bShowTrapsHighlights is set. The drawing
// leaves the document's modified flag as it found it.
void DrawTrapHighlights(HostPageView pv);
// Highlights the inline layer content of page index of the view's document.
void BuildTrapHighlightForm(int32_t index, HostPageView pv);
// Highlights the layer forms among the page's XObject resources.
void DrawTrapHighlightsFromXObjects(HostPageView pv, int32_t index);
// Highlights one XObject entry when it is a layer form; always answers true (go on).
HostBool DrawTrapHighlightXObject(HostCosObj key, HostCosObj value, void* docView);
