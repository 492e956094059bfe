// A plug-in's string table with built-in texts for the strings it cannot work without.
#pragma once

#include <afx.h>

#include <cstddef>

struct BuiltInString {
    UINT id;
    const char* text;
};

// The string from the plug-in module's string table; the built-in text of the id while the
// module carries no table entry for it; "" for any other missing id.
CString LoadPluginString(UINT id, const BuiltInString* builtIn, size_t count);

template <size_t N> CString LoadPluginString(UINT id, const BuiltInString (&builtIn)[N]) {
    return LoadPluginString(id, builtIn, N);
}
