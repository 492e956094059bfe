// The procedures behind Tarnwick's menu items and toolbar buttons: execute (client data 0),
// compute-enabled (client data: the permission mask) and compute-marked.
#pragma once

#include "host/Host.h"

// Area tools: make the tool active for good and redraw every view.
void ActivatePointerTool(void* clientData);
void ActivateRectZoneTool(void* clientData);

// Arrange: move the one selected rectangular zone of the active document a place in its page's
// order, with undo.
void BringForwardCommand(void* clientData);
void SendBackwardCommand(void* clientData);
HostBool CanBringForwardCommand(void* clientData);
HostBool CanSendBackwardCommand(void* clientData);

// View switches: each flips its flag of g_ShowParamSet and redraws what it shows.
void ToggleShowZones(void* clientData);
void ToggleShowGlobalZones(void* clientData);
void ToggleShowZoneFill(void* clientData);
void ToggleShowTraps(void* clientData);
void ToggleShowTrapHighlights(void* clientData);
void ShowAllLayers(void* clientData);
void ShowNoLayers(void* clientData);
HostBool IsShowZonesOn(void* clientData);
HostBool IsShowGlobalZonesOn(void* clientData);
HostBool IsShowZoneFillOn(void* clientData);
HostBool IsShowTrapsOn(void* clientData);
HostBool IsShowTrapHighlightsOn(void* clientData);

// Dialogs (the Trap Settings command is ToggleTrapSettingsDlg).
void OpenInkSettingsDlg(void* clientData);
void ToggleSpottingZonesDlg(void* clientData);
void OpenTrapPreferencesDlg(void* clientData);
void OpenAboutDlg(void* clientData);
HostBool IsTrapSettingsShown(void* clientData);
HostBool IsSpottingZonesShown(void* clientData);

// For the commands that work without a document.
HostBool AlwaysEnabled(void* clientData);
HostBool NeverMarked(void* clientData);
