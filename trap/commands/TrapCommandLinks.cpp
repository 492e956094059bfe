/*
 * Holds the dialog procedure entries, null until a part enters its own, and counts the commands
 * that found none, keeping only the latest name.
 */
#include "TrapCommandLinks.h"

OpenInkSettingsDlgProc g_pfnOpenInkSettingsDlg = nullptr;
OpenSpottingZonesDlgProc g_pfnOpenSpottingZonesDlg = nullptr;
OpenTrapPreferencesDlgProc g_pfnOpenTrapPreferencesDlg = nullptr;
OpenAboutDlgProc g_pfnOpenAboutDlg = nullptr;

UnlinkedCommands g_UnlinkedCommands;

void NoteUnlinkedCommand(const char* name) {
    ++g_UnlinkedCommands.count;
    g_UnlinkedCommands.last = name;
}
