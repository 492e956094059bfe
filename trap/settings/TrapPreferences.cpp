/*
 * Defines the single preferences record and the single view-switch record, and the default
 * parameter name. Copying preferences is plain member-wise assignment.
 */
#include "TrapPreferences.h"

#include "TrapStrings.h"

TrapPreferences g_TrapPrefs;
ShowParamSet g_ShowParamSet;

TrapPreferences::TrapPreferences() : strDefaultParam(LoadTrapString(IDS_PARAMSET_INITIAL)) {}

void CopyTrapPreferences(TrapPreferences& target, const TrapPreferences& source) {
    target = source;
}
