#include "TrapStrings.h"

#include "PluginStartup.h"

namespace {

struct BuiltInString {
    UINT id;
    const char* text;
};

// The texts the plug-in cannot work without: names of the built-in and operator-edited sets,
// the error caption and the titles of the host's file dialogs.
constexpr BuiltInString kBuiltInStrings[] = {
    {IDS_TRAP_ERROR_CAPTION, "Halvorn Trap Error"},
    {IDS_PARAMSET_INITIAL, "Initial"},
    {IDS_PARAMSET_CUSTOM, "Custom"},
    {IDS_CHOOSE_PARAM_FOLDER, "Choose Folder With Files To Bind"},
    {IDS_OPEN_PARAMSET, "Choose Trap Parameter Set to Open"},
    {IDS_SAVE_PARAMSET_AS, "Save As..."},
};

} // namespace

CString LoadTrapString(UINT id) {
    char text[1024];
    // The module the host loaded, then the module this code is in (the same one unless the
    // plug-in is linked into another program).
    for (HINSTANCE module : {gPluginInstance, AfxGetResourceHandle()})
        if (LoadStringA(module, id, text, sizeof text) > 0)
            return CString(text);
    for (const BuiltInString& s : kBuiltInStrings)
        if (s.id == id)
            return CString(s.text);
    return CString();
}
