/*
 * Fills the two toolbars with buttons from four constant tables. Each button takes its name from
 * the plug-in's atom set through a member pointer, its picture and tooltip from resources, and its
 * procedures from the command table, so the command callbacks and atoms must exist first. Every
 * button is kept for unload to destroy. On the spotting toolbar, one shared separator button
 * splits the tool buttons from the arrange buttons and those from the dialog buttons.
 */
#include "TrapToolbars.h"

#include "FindOrCreateToolbar.h"
#include "PluginStartup.h"
#include "TrapAtoms.h"
#include "TrapCommandIds.h"
#include "TrapCommandTable.h"
#include "TrapSettingsIds.h"
#include "TrapStrings.h"
#include "TrapUiItems.h"

#include <windows.h>

#include <span>

namespace {

constexpr uint16_t ButtonFlag = 1;

struct ButtonEntry {
    // A pointer to a member of TrapAtomSet, read from g_TrapAtoms only when the button is made.
    HostAtom TrapAtomSet::*name;
    UINT bitmap;
    // String resource of the help text; the tool, arrange and dialog buttons reuse their menu
    // titles.
    UINT tooltip;
    TrapCommandId command;
};

constexpr ButtonEntry kViewButtons[] = {
    {&TrapAtomSet::zones, IDB_VIEW_ZONES, IDS_TIP_VIEW_ZONES, TrapCommandId::Zones},
    {&TrapAtomSet::viewGlobalZones, IDB_VIEW_GLOBAL_ZONES, IDS_TIP_VIEW_GLOBAL_ZONES,
     TrapCommandId::GlobalTrapZones},
    {&TrapAtomSet::viewZonesFill, IDB_VIEW_ZONES_FILL, IDS_TIP_VIEW_ZONES_FILL,
     TrapCommandId::ZonesFill},
    {&TrapAtomSet::viewTraps, IDB_VIEW_TRAPS, IDS_TIP_VIEW_TRAPS, TrapCommandId::Traps},
    {&TrapAtomSet::viewTrapHighlights, IDB_VIEW_TRAP_HIGHLIGHTS, IDS_TIP_VIEW_TRAP_HIGHLIGHTS,
     TrapCommandId::TrapHighlights},
    {&TrapAtomSet::viewAll, IDB_VIEW_ALL, IDS_TIP_VIEW_ALL, TrapCommandId::All},
    {&TrapAtomSet::viewNone, IDB_VIEW_NONE, IDS_TIP_VIEW_NONE, TrapCommandId::None},
};
// Buttons appear on their toolbar in array order.
constexpr ButtonEntry kToolButtons[] = {
    {&TrapAtomSet::pointerTool, IDB_POINTER, IDS_POINTER, TrapCommandId::Pointer},
    {&TrapAtomSet::rectZoneTool, IDB_RECT_ZONE, IDS_RECT_ZONE, TrapCommandId::RectangularZone},
};
constexpr ButtonEntry kArrangeButtons[] = {
    {&TrapAtomSet::bringForward, IDB_BRING_FORWARD, IDS_BRING_FORWARD, TrapCommandId::BringForward},
    {&TrapAtomSet::sendBackward, IDB_SEND_BACKWARD, IDS_SEND_BACKWARD, TrapCommandId::SendBackward},
};
constexpr ButtonEntry kDialogButtons[] = {
    {&TrapAtomSet::trapZones, IDB_TRAP_SPOTTING_ZONES, IDS_TRAP_SPOTTING_ZONES,
     TrapCommandId::TrapSpottingZones},
    {&TrapAtomSet::inkSettings, IDB_INK_SETTINGS, IDS_INK_SETTINGS, TrapCommandId::InkSettings},
    {&TrapAtomSet::trapSettings, IDB_TRAP_SETTINGS, IDS_TRAP_SETTINGS, TrapCommandId::TrapSettings},
};

// Each button loads its own bitmap; the host copies the picture and the handle is not kept.
void AddButtons(HostToolBar toolBar, std::span<const ButtonEntry> entries) {
    for (const ButtonEntry& entry : entries) {
        HBITMAP bitmap = LoadBitmapA(gPluginInstance, MAKEINTRESOURCEA(entry.bitmap));
        HostToolButton button =
            HostAcroViewToolButtonNew(g_TrapAtoms.*entry.name, bitmap, ButtonFlag, 0);
        // Kept before its procedures are set, so unload destroys it even if setup stops partway.
        KeepToolButton(button);
        const TrapCommandCallbacks& callbacks = TrapCommandCallbacksOf(entry.command);
        HostAcroViewToolButtonSetExecuteProc(button, callbacks.execute, nullptr);
        // Only compute-enabled gets the permission mask here; compute-marked gets null client
        // data, unlike on the menu items.
        HostAcroViewToolButtonSetComputeEnabledProc(button, callbacks.computeEnabled,
                                                    reinterpret_cast<void*>(PermissionMask));
        if (callbacks.computeMarked != nullptr)
            HostAcroViewToolButtonSetComputeMarkedProc(button, callbacks.computeMarked, nullptr);
        HostAcroViewToolButtonSetHelpText(button, LoadTrapString(entry.tooltip));
        HostAcroViewToolBarAddButton(toolBar, button, 0, nullptr);
    }
}

} // namespace

// The call order sets the order of the buttons on each toolbar.
void TrapBuildToolbars() {
    AddButtons(FindOrCreateToolbar("Halvorn View Panel"), kViewButtons);

    HostToolBar spotting = FindOrCreateToolbar("Halvorn Trap Spotting");
    AddButtons(spotting, kToolButtons);
    // One separator button stands in both places.
    HostToolButton separator =
        HostAcroViewToolButtonNew(g_TrapAtoms.toolSeparator, nullptr, ButtonFlag, 1);
    // Kept once, so unload destroys it once although it is added to the toolbar twice.
    KeepToolButton(separator);
    HostAcroViewToolBarAddButton(spotting, separator, 0, nullptr);
    AddButtons(spotting, kArrangeButtons);
    // The same separator button, now between the arrange and the dialog buttons.
    HostAcroViewToolBarAddButton(spotting, separator, 0, nullptr);
    AddButtons(spotting, kDialogButtons);
}
