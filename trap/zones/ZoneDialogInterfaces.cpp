/*
 * Holds the three dialog pointers, each null until its dialog enters itself.
 */
#include "ZoneDialogInterfaces.h"

TrapSettingsDlgInterface* g_pTrapSettingsInterface = nullptr;
SpottingZonesDlgInterface* g_pSpottingZonesInterface = nullptr;
TrapSettingsDlgOpener* g_pTrapSettingsOpener = nullptr;
