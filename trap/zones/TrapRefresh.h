// Redrawing the page views after a zone change, retargeting the modeless zone dialogs and
// keeping the documents' modified flag where the zone code wants it.
#pragma once

#include "TrapParamSetMap.h"
#include "TrapZoneStore.h"

// Bits of the flags RefreshAllDocViews hands each view.
constexpr uint32_t RefreshRebuildGlobalZones = 1 << 0; // the global zones follow the page boxes
constexpr uint32_t RefreshApplySpotPolicy = 1 << 1;    // the ink sets follow the spot policy

// Invalidates the whole view and redraws it at once.
void InvalidatePageView(HostPageView view);
void InvalidateActivePageView();

// RefreshDocView for every open document view; flags may be null.
void RefreshAllDocViews(const uint32_t* flags = nullptr);
// A document-view enumeration procedure: applies the flags (a const uint32_t*, or null), then
// redraws the view. Always continues.
HostBool RefreshDocView(HostDocView view, void* flags);

// With exactly one selected zone the trap-settings dialog edits it; otherwise its zone controls
// are disabled and its zone counts follow the store. Nothing while the dialog is closed.
void RefreshTrapSettingsDlg(TrapZoneStore* zones, TrapParamSetMap* sets);
// The spotting-zones dialog shows the store's zones again. Nothing while the dialog is closed.
void RefreshSpottingZonesDlg(TrapZoneStore* zones, TrapParamSetMap* sets);
void RefreshZoneDialogs(TrapZoneStore* zones, TrapParamSetMap* sets);

// Sets or clears the document's modified bit.
void RestoreDocModified(HostDocument document, uint16_t modified);
void SetActiveDocModified(uint16_t modified);
