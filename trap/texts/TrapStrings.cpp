/*
 * Looks the id up through LoadPluginString, handing it the built-in table as the fallback source.
 */
#include "TrapStrings.h"

#include "TrapBuiltInStrings.h"

CString LoadTrapString(UINT id) {
    return LoadPluginString(id, kTrapBuiltInStrings);
}
