#include "ZoneDialogInterfaces.h"

TrapSettingsDlgLink* g_pTrapSettingsLink = nullptr;
SpottingZonesDlgLink* g_pSpottingZonesLink = nullptr;
