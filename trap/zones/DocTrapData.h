// What Tarnwick keeps per open document: its ink sets, the parameter set of each zone and the
// zones. Made when the document opens, freed when it closes.
#pragma once

#include "InkSet.h"
#include "TrapParamSetMap.h"
#include "TrapZoneStore.h"

#include <map>
#include <memory>

struct DocTrapData {
    std::unique_ptr<InkSet> pInkSet;       // the working set
    std::unique_ptr<InkSet> pCustomInkSet; // the document's own values, shown as "Custom"
    std::unique_ptr<TrapParamSetMap> pParamSets;
    std::unique_ptr<TrapZoneStore> pZones;

    ~DocTrapData() { Destroy(); }

    // Frees the current and custom ink sets, the parameter-set map and the zone store, in
    // this order.
    void Destroy();
};

extern std::map<HostDocView, std::unique_ptr<DocTrapData>> g_DocTrapData;

// The view's data, or null when the view has none. Never adds an entry: every caller treats
// null as "no zones, command disabled, nothing written".
DocTrapData* FindDocTrapData(HostDocView view);
// The data of the active document view, or null.
DocTrapData* FindActiveDocTrapData();
