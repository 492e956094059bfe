// The parameter set a new zone, or the new global zones, start with.
#pragma once

#include "TrapParamSet.h"

#include <memory>

// The built-in defaults, or the values of the preferences' default parameter-set file when it
// names one other than "Initial".
std::unique_ptr<TrapParamSet> NewDefaultParamSet();
