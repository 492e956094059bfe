// Bringing a parameter set that came from outside (a job ticket) within the values the trap
// settings pages accept.
#pragma once

#include "TrapParamSet.h"

// Every field outside its range (NaN included) takes the field's built-in default; the name
// and the fields in range stay as they are.
void KeepParamSetInRange(TrapParamSet& set);
