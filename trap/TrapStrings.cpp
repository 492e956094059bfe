#include "TrapStrings.h"

#include "PluginStartup.h"

namespace {

struct BuiltInString {
    UINT id;
    const char* text;
};

// The texts the plug-in cannot work without: names of the built-in and operator-edited sets,
// the error caption, the titles of the host's file dialogs and of the zone edits' undo entries,
// the titles of the menu items and the tooltips of the toolbar buttons.
constexpr BuiltInString kBuiltInStrings[] = {
    {IDS_TRAP_SUBMENU, "Stelvar Trap"},
    {140, "Area Tools"},
    {141, "Pointer"},
    {142, "Rectangular Zone"},
    {143, "Arrange"},
    {144, "Bring Forward"},
    {145, "Send Backward"},
    {146, "View"},
    {147, "Zones"},
    {148, "Global Trap Zones"},
    {149, "Zones Fill"},
    {150, "Traps"},
    {151, "Trap Highlights"},
    {152, "All"},
    {153, "None"},
    {154, "Ink Settings"},
    {155, "Trap Settings"},
    {156, "Trap Spotting Zones"},
    {157, "Trap Preferences"},
    {158, "About Halvorn Trap Plug in"},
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
    {IDS_VIEW_ZONES_TIP, "View Zones"},
    {208, "View Global Trap Zones"},
    {209, "View Zones Fill"},
    {210, "View Traps"},
    {211, "View Trap Highlights"},
    {212, "View All"},
    {213, "View None"},
    {IDS_PARAMSET_INITIAL, "Initial"},
    {IDS_PARAMSET_CUSTOM, "Custom"},
    {IDS_CHOOSE_PARAM_FOLDER, "Choose Folder With Files To Bind"},
    {IDS_OPEN_PARAMSET, "Choose Trap Parameter Set to Open"},
    {IDS_SAVE_PARAMSET_AS, "Save As..."},
    {IDS_PLUGINS_MENU, "Halvorn Plug-Ins"},
};

} // namespace

CString LoadTrapString(UINT id) {
    char text[1024];
    if (LoadStringA(gPluginInstance, id, text, sizeof text) > 0)
        return CString(text);
    for (const BuiltInString& s : kBuiltInStrings)
        if (s.id == id)
            return CString(s.text);
    return CString();
}
