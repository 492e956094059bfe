// "GlobalParams.ini" in the settings folder: section "TrapPreferences" (colours as three
// decimal keys R, G, B) and section "ShowParamSet".
#pragma once

#include "TrapPreferences.h"

// The file's Windows path; makes the settings folder when it is missing.
CString GlobalParamsPath();

// Reads every key; a missing file or key gives the record's default. Always 1.
int32_t ReadGlobalParams(TrapPreferences& prefs, ShowParamSet& show);

// Writes "strDefaultParam" first; when that fails nothing more is written and the answer is 0.
// Otherwise writes every other key in order and answers 1.
int32_t WriteGlobalParams(const TrapPreferences& prefs, const ShowParamSet& show);
