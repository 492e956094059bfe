/*
 * Starts from the built-in defaults and loads the preferences' default set file over them, unless
 * that file is the localized initial set.
 */
#include "DefaultParamSet.h"

#include "ParamSetFile.h"
#include "TrapPreferences.h"
#include "TrapStrings.h"

std::unique_ptr<TrapParamSet> NewDefaultParamSet() {
    auto set = std::make_unique<TrapParamSet>();
    if (g_TrapPrefs.strDefaultParam != LoadTrapString(IDS_PARAMSET_INITIAL)) {
        CString path = g_TrapPrefs.strParamFolder;
        if (path.IsEmpty() || path[path.GetLength() - 1] != '\\')
            path += "\\";
        path += g_TrapPrefs.strDefaultParam;
        // A failed read leaves the built-in defaults in place.
        ReadParamSetFile(*set, path);
    }
    return set;
}
