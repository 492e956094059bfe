// Reading Cos dictionaries through the host's table in tests: keys, and values by kind.
#pragma once

#include "host/Host.h"

#include <set>
#include <string>

inline HostCosObj CosValue(HostCosObj dict, const char* key) {
    return HostCosGetDictValue(dict, HostCoreAtomFromString(key));
}

inline std::string CosName(HostCosObj name) {
    return HostCoreAtomToString(HostCosReadNameAtom(name));
}

// The keys of a dictionary, in no particular order.
inline std::set<std::string> CosKeys(HostCosObj dict) {
    std::set<std::string> keys;
    HostCosEnumerateEntries(dict,
                            HostProcOf(+[](HostCosObj key, HostCosObj, void* data) -> HostBool {
                                static_cast<std::set<std::string>*>(data)->insert(CosName(key));
                                return 1;
                            }),
                            &keys);
    return keys;
}
