/*
 * Keeps the shown flags and windows of the two modeless zone dialogs, and hides, shows or destroys
 * each window only when its handle is set.
 */
#include "TrapZoneDialogs.h"

uint16_t g_bTrapSettingsShown = 0;
uint16_t g_bSpottingZonesShown = 0;
HWND g_hTrapSettingsDlg = nullptr;
HWND g_hSpottingZonesDlg = nullptr;

namespace {

void ShowIfExists(HWND window, int command) {
    if (window != nullptr)
        ShowWindow(window, command);
}

// Nulling the handle after DestroyWindow makes a later show, hide or destroy of that dialog do
// nothing.
void Destroy(uint16_t& shown, HWND& window) {
    shown = 0;
    if (window != nullptr)
        DestroyWindow(window);
    window = nullptr;
}

} // namespace

void HideZoneDialogs() {
    ShowIfExists(g_hSpottingZonesDlg, SW_HIDE);
    ShowIfExists(g_hTrapSettingsDlg, SW_HIDE);
}

void ShowZoneDialogs() {
    ShowIfExists(g_hSpottingZonesDlg, SW_SHOW);
    ShowIfExists(g_hTrapSettingsDlg, SW_SHOW);
}

void DestroyZoneDialogs() {
    CloseSpottingZonesDlg();
    Destroy(g_bTrapSettingsShown, g_hTrapSettingsDlg);
}

void CloseSpottingZonesDlg() {
    Destroy(g_bSpottingZonesShown, g_hSpottingZonesDlg);
}
