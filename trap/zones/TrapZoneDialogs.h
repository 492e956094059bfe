// The two modeless zone dialogs (trap settings, spotting zones) as the life-cycle code handles
// them: whether each is shown and its window. Each dialog enters its window here when it is
// created.
#pragma once

#include <windows.h>

#include <cstdint>

extern uint16_t g_bTrapSettingsShown;
extern uint16_t g_bSpottingZonesShown;
extern HWND g_hTrapSettingsDlg;
extern HWND g_hSpottingZonesDlg;

// Hides, then shows again, the spotting-zones dialog and then the trap-settings dialog, each
// only when it exists.
void HideZoneDialogs();
void ShowZoneDialogs();
// Clears both shown flags and destroys both windows (spotting zones first).
void DestroyZoneDialogs();
// Clears the spotting-zones dialog's shown flag and destroys its window.
void CloseSpottingZonesDlg();
