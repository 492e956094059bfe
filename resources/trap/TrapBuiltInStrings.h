// The texts Tarnwick cannot work without: names of the built-in and operator-edited sets, the
// error caption, the titles of the host's file dialogs and of the zone edits' undo entries. The
// module's string table is made with them (TrapStringTable.cpp), and LoadTrapString answers
// them while a module carries no table entry for them.
#pragma once

#include "PluginStrings.h"
#include "TrapStringIds.h"

inline constexpr BuiltInString kTrapBuiltInStrings[] = {
    {IDS_TRAP_ERROR_CAPTION, "Halvorn Trap Error"},
    {IDS_UNDO_PREFIX, "Halvorn Undo"},
    {IDS_REDO_PREFIX, "Halvorn Redo"},
    {IDS_UNDO_ADD_TRAP_ZONE, "%s Add Trap Zone:%s"},
    {IDS_UNDO_ADD_GLOBAL_ZONES, "%s Add Global Zones"},
    {IDS_UNDO_RESIZE_TRAP_ZONE, "%s Resize Trap Zone:%s"},
    {IDS_UNDO_DRAG_TRAP_ZONES, "%s Dragging Trap Zones:%s"},
    {IDS_UNDO_DELETE_TRAP_ZONES, "%s Delete Trap Zones:%s"},
    {IDS_UNDO_ENABLE_TRAP_ZONES, "%s Enable Trap Zones:%s"},
    {IDS_UNDO_DISABLE_TRAP_ZONES, "%s Disable Trap Zones:%s"},
    {IDS_UNDO_BRING_FORWARD, "%s Bring Forward Trap Zone:%s"},
    {IDS_UNDO_SEND_BACKWARD, "%s Send Backward Trap Zone:%s"},
    {IDS_PARAMSET_INITIAL, "Initial"},
    {IDS_PARAMSET_CUSTOM, "Custom"},
    {IDS_CHOOSE_PARAM_FOLDER, "Choose Folder With Files To Bind"},
    {IDS_OPEN_PARAMSET, "Choose Trap Parameter Set to Open"},
    {IDS_SAVE_PARAMSET_AS, "Save As..."},
};
