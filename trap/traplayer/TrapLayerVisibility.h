// The "Traps" switch: the trapping layer's optional-content group shown or hidden, as
// bShowTraps says, in the views of the open documents.
#pragma once

#include "host/Host.h"

// Sets the group's state when the layer is the trapping layer; 0 when it has no document.
HostBool SetTrapLayerOcgVisibility(HostLayer layer, void* clientData);
// Applies bShowTraps to the view's document; always answers true (go on).
HostBool ApplyTrapLayerVisibility(HostDocView view, void* clientData = nullptr);
// Applies bShowTraps to every open document.
void ApplyTrapLayerVisibilityToAllDocs();
