// The document a zone edit works on: its views, its document and its zone data.
#pragma once

#include "TrapParamSetMap.h"
#include "TrapZoneStore.h"

struct TrapDocContext {
    HostPageView pageView = nullptr;
    HostDocView docView = nullptr;
    HostDocument document = nullptr;
    TrapZoneStore* zones = nullptr;
    TrapParamSetMap* sets = nullptr;
};

// From the page view's document, or from the active document when the page view is null.
// False when there is no such document or it has no zone data.
bool GetTrapDocContext(HostPageView pageView, TrapDocContext& context);

// The document's modified bit.
uint16_t IsDocModified(HostDocument document);
