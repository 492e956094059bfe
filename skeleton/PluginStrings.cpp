#include "PluginStrings.h"

#include "PluginStartup.h"

CString LoadPluginString(UINT id, const BuiltInString* builtIn, size_t count) {
    char text[1024];
    if (LoadStringA(gPluginInstance, id, text, sizeof text) > 0)
        return CString(text);
    for (size_t i = 0; i < count; ++i)
        if (builtIn[i].id == id)
            return CString(builtIn[i].text);
    return CString();
}
