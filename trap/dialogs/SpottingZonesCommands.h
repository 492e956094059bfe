// The one spotting zones dialog of the plug-in: the command that opens and closes it.
#pragma once

class CSpottingZonesDlg;
class TrapParamSetMap;
class TrapZoneStore;

// The open dialog, or null. Its window is also entered as g_hSpottingZonesDlg and its shown
// flag is g_bSpottingZonesShown (TrapZoneDialogs.h).
extern CSpottingZonesDlg* g_pSpottingZonesDlg;

// Creates and shows the dialog modeless on the zones; answers whether it opened (not when it is
// open already). The menu and toolbar command (ToggleSpottingZonesDlg) opens it through this.
bool OpenSpottingZonesDlg(TrapZoneStore* zones, TrapParamSetMap* sets);

// A document's zones are going: a dialog that shows them lets go of them and shows nothing
// until another document's zones are bound.
void DetachSpottingZonesDlg(const TrapZoneStore* store);

// The dialog's window is going: the globals let go of it.
void ForgetSpottingZonesDlg(const CSpottingZonesDlg* dialog);
