#include "TrapStrings.h"

#include "PluginStrings.h"

namespace {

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
    return LoadPluginString(id, kBuiltInStrings);
}
