// The View switches: which layers the page views show. The flags live in g_ShowParamSet and are
// written to the preferences file when the plug-in unloads.
#include "TrapCommands.h"
#include "TrapLayerVisibility.h"
#include "TrapPreferences.h"
#include "TrapRefresh.h"

namespace {

void Toggle(int16_t& flag) {
    flag = flag ? 0 : 1;
    RefreshAllDocViews();
}

void SetAllLayers(int16_t value) {
    ShowParamSet& show = g_ShowParamSet;
    show.bShowZones = show.bShowGlobalZones = show.bShowZoneFill = value;
    show.bShowTraps = show.bShowTrapsHighlights = value;
    RefreshAllDocViews();
    ApplyTrapLayerVisibilityToAllDocs();
}

} // namespace

void ToggleShowZones(void* /*clientData*/) {
    Toggle(g_ShowParamSet.bShowZones);
}

void ToggleShowGlobalZones(void* /*clientData*/) {
    Toggle(g_ShowParamSet.bShowGlobalZones);
}

void ToggleShowZoneFill(void* /*clientData*/) {
    Toggle(g_ShowParamSet.bShowZoneFill);
}

void ToggleShowTrapHighlights(void* /*clientData*/) {
    Toggle(g_ShowParamSet.bShowTrapsHighlights);
}

// The trapping layer is content of the documents, switched on and off there; the page views
// follow by themselves.
void ToggleShowTraps(void* /*clientData*/) {
    g_ShowParamSet.bShowTraps = g_ShowParamSet.bShowTraps ? 0 : 1;
    ApplyTrapLayerVisibilityToAllDocs();
}

void ShowAllLayers(void* /*clientData*/) {
    SetAllLayers(1);
}

void ShowNoLayers(void* /*clientData*/) {
    SetAllLayers(0);
}

HostBool IsShowZonesOn(void* /*clientData*/) {
    return g_ShowParamSet.bShowZones != 0;
}

HostBool IsShowGlobalZonesOn(void* /*clientData*/) {
    return g_ShowParamSet.bShowGlobalZones != 0;
}

HostBool IsShowZoneFillOn(void* /*clientData*/) {
    return g_ShowParamSet.bShowZoneFill != 0;
}

HostBool IsShowTrapsOn(void* /*clientData*/) {
    return g_ShowParamSet.bShowTraps != 0;
}

HostBool IsShowTrapHighlightsOn(void* /*clientData*/) {
    return g_ShowParamSet.bShowTrapsHighlights != 0;
}
