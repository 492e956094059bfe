#include "PluginStrings.h"

#include "PluginStartup.h"

CString LoadPluginString(UINT id, const BuiltInString* builtIn, size_t count) {
    char text[1024];
    // The module the host loaded, then the module this code is in (the same one unless the
    // plug-in is linked into another program).
    for (HINSTANCE module : {gPluginInstance, AfxGetResourceHandle()})
        if (LoadStringA(module, id, text, sizeof text) > 0)
            return CString(text);
    for (size_t i = 0; i < count; ++i)
        if (builtIn[i].id == id)
            return CString(builtIn[i].text);
    return CString();
}
