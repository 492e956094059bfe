#include "TrapStrings.h"

#include "PluginStrings.h"

namespace {

// The texts the plug-in cannot work without: names of the built-in and operator-edited sets,
// the error caption, the titles of the host's file dialogs and of the zone edits' undo entries.
constexpr BuiltInString kBuiltInStrings[] = {
    {IDS_TRAP_ERROR_CAPTION, "Halvorn Trap Error"},
    {IDS_UNDO_PREFIX, "Halvorn Undo"},
    {IDS_REDO_PREFIX, "Halvorn Redo"},
    {IDS_UNDO_ADD_TRAP_ZONE, "%s Add Trap Zone:%s"},
    {199, "%s Add Global Zones"},
    {200, "%s Resize Trap Zone:%s"},
    {201, "%s Dragging Trap Zones:%s"},
    {202, "%s Delete Trap Zones:%s"},
    {203, "%s Enable Trap Zones:%s"},
    {204, "%s Disable Trap Zones:%s"},
    {205, "%s Bring Forward Trap Zone:%s"},
    {206, "%s Send Backward Trap Zone:%s"},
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
