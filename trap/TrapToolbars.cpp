/*
 * Builds the plug-in's two toolbars from tables. One is a view panel of display toggles; the other
 * is a trap spotting bar of zone tools, arrange commands and dialog openers, split by separators.
 * Each table row names its button through a member of g_TrapAtoms and takes its bitmap, its
 * tooltip string and its callbacks from the shared command table, so a button does the same as its
 * menu item. Every button is kept with KeepToolButton.
 */
#include "TrapToolbars.h"

#include "FindOrCreateToolbar.h"
#include "PluginStartup.h"
#include "TrapAtoms.h"
#include "TrapCommandTable.h"
#include "TrapStrings.h"
#include "TrapUiItems.h"

#include <windows.h>

#include <span>

namespace {

constexpr uint16_t ButtonFlag = 1;
constexpr uintptr_t PermissionMask = 8; // the client data of compute-enabled

struct ButtonEntry {
    // Pointer to the member of g_TrapAtoms that holds the button's name, read at build time with
    // .*.
    HostAtom TrapAtomSet::*name;
    // Bitmap and tooltip string resource ids; the tooltips reuse the menu title ids, except in
    // kViewButtons, which use 207 to 213.
    UINT bitmap;
    UINT tooltip;
    TrapCommandId command;
};

constexpr ButtonEntry kViewButtons[] = {
    {&TrapAtomSet::zones, 131, 207, TrapCommandId::Zones},
    {&TrapAtomSet::viewGlobalZones, 132, 208, TrapCommandId::GlobalTrapZones},
    {&TrapAtomSet::viewZonesFill, 133, 209, TrapCommandId::ZonesFill},
    {&TrapAtomSet::viewTraps, 134, 210, TrapCommandId::Traps},
    {&TrapAtomSet::viewTrapHighlights, 135, 211, TrapCommandId::TrapHighlights},
    {&TrapAtomSet::viewAll, 136, 212, TrapCommandId::All},
    {&TrapAtomSet::viewNone, 137, 213, TrapCommandId::None},
};
constexpr ButtonEntry kToolButtons[] = {
    {&TrapAtomSet::pointerTool, 124, 141, TrapCommandId::Pointer},
    {&TrapAtomSet::rectZoneTool, 122, 142, TrapCommandId::RectangularZone},
};
constexpr ButtonEntry kArrangeButtons[] = {
    {&TrapAtomSet::bringForward, 126, 144, TrapCommandId::BringForward},
    {&TrapAtomSet::sendBackward, 127, 145, TrapCommandId::SendBackward},
};
// The order is zones, ink, trap settings, while the menu lists ink, trap settings, then zones.
constexpr ButtonEntry kDialogButtons[] = {
    {&TrapAtomSet::trapZones, 128, 156, TrapCommandId::TrapSpottingZones},
    {&TrapAtomSet::inkSettings, 129, 154, TrapCommandId::InkSettings},
    {&TrapAtomSet::trapSettings, 130, 155, TrapCommandId::TrapSettings},
};

// Each button loads its own bitmap; the host copies the picture and the handle is not kept.
void AddButtons(HostToolBar toolBar, std::span<const ButtonEntry> entries) {
    for (const ButtonEntry& entry : entries) {
        HBITMAP bitmap = LoadBitmapA(gPluginInstance, MAKEINTRESOURCEA(entry.bitmap));
        HostToolButton button =
            HostAcroViewToolButtonNew(g_TrapAtoms.*entry.name, bitmap, ButtonFlag, 0);
        KeepToolButton(button);
        const TrapCommandCallbacks& callbacks = TrapCommandCallbacksOf(entry.command);
        HostAcroViewToolButtonSetExecuteProc(button, callbacks.execute, nullptr);
        HostAcroViewToolButtonSetComputeEnabledProc(button, callbacks.computeEnabled,
                                                    reinterpret_cast<void*>(PermissionMask));
        if (callbacks.computeMarked != nullptr)
            HostAcroViewToolButtonSetComputeMarkedProc(button, callbacks.computeMarked, nullptr);
        HostAcroViewToolButtonSetHelpText(button, LoadTrapString(entry.tooltip));
        HostAcroViewToolBarAddButton(toolBar, button, 0, nullptr);
    }
}

} // namespace

void TrapBuildToolbars() {
    AddButtons(FindOrCreateToolbar("Halvorn View Panel"), kViewButtons);

    HostToolBar spotting = FindOrCreateToolbar("Halvorn Trap Spotting");
    AddButtons(spotting, kToolButtons);
    // One separator button stands in both places.
    HostToolButton separator =
        HostAcroViewToolButtonNew(g_TrapAtoms.toolSeparator, nullptr, ButtonFlag, 1);
    KeepToolButton(separator);
    HostAcroViewToolBarAddButton(spotting, separator, 0, nullptr);
    AddButtons(spotting, kArrangeButtons);
    HostAcroViewToolBarAddButton(spotting, separator, 0, nullptr);
    AddButtons(spotting, kDialogButtons);
}
