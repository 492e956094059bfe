/*
 * Makes the default parameter set, named by the plug-in's string for the initial set, and copies a
 * set into another member by member.
 */
#include "TrapParamSet.h"

#include "TrapStrings.h"

TrapParamSet::TrapParamSet() : strName(LoadTrapString(IDS_PARAMSET_INITIAL)) {}

void CopyTrapParamSet(TrapParamSet& target, const TrapParamSet& source) {
    target.strName = source.strName;
    target.rules = source.rules;
    target.geometry = source.geometry;
    target.smallObjects = source.smallObjects;
}
