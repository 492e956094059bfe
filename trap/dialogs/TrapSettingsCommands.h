// The one trap settings dialog of the plug-in: the command that opens and closes it, and the
// refresh that retargets it when the selection changes.
#pragma once

#include "ZoneDialogInterfaces.h"

#include <cstdint>

class CTrapSettingsDlg;

// The open dialog, or null. Its window is also entered as g_hTrapSettingsDlg and its shown
// flag is g_bTrapSettingsShown (TrapZoneDialogs.h).
extern CTrapSettingsDlg* g_pTrapSettingsDlg;

// Closes the dialog when it is shown; otherwise opens it on the active document's selection:
// exactly one selected zone is edited, anything else shows the dialog's own set, disabled. The
// execute procedure of the Trap Settings command (the client data is not used).
void ToggleTrapSettingsDlg(void* clientData = nullptr);

// A document's zones are going: a dialog that edits one of them lets go of them and shows its
// own set, disabled, until it is retargeted.
void DetachTrapSettingsDlg(const TrapZoneStore* store);

// The dialog's window is going: the globals let go of it.
void ForgetTrapSettingsDlg(const CTrapSettingsDlg* dialog);

// Creates and shows the dialog modeless on the zone (its own set, disabled, for NoTargetZone or
// a null set); answers whether it opened (not when it is open already).
bool OpenTrapSettingsDlg(uint16_t page, uint16_t zone, TrapZoneStore* store, TrapParamSet* set);

// Enters (at start-up) and takes back (at unload) the opener the zone tools' double click uses
// (g_pTrapSettingsOpener).
void RegisterTrapSettingsDlgOpener();
void UnregisterTrapSettingsDlgOpener();
