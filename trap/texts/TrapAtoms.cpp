/*
 * Interns each tool and button name as a host atom into the global set. It walks a table that
 * pairs each field with its text, then answers the extension's own name atom.
 */
#include "TrapAtoms.h"

TrapAtomSet g_TrapAtoms = {};

HostAtom TrapInternNames(void) {
    struct Name {
        HostAtom* atom;
        const char* text;
    };
    TrapAtomSet& a = g_TrapAtoms;
    // Each row points at the field it fills, so a new name needs one field in TrapAtomSet and one
    // row here.
    const Name names[] = {
        {&a.rectZoneTool, "HLVN:RectZoneTool"},
        {&a.pointerTool, "HLVN:PointerTool"},
        {&a.toolSeparator, "HLVN:ToolSeparator"},
        {&a.bringForward, "HLVN:Bring Forward"},
        {&a.sendBackward, "HLVN:Send Backward"},
        {&a.zones, "HLVN:Zones"},
        {&a.trapZones, "HLVN:Trap Zones"},
        {&a.inkSettings, "HLVN:Ink Settings"},
        {&a.trapSettings, "HLVN:Trap Settings"},
        {&a.trapPreferences, "HLVN:Trap Preferences"},
        {&a.aboutTrapSpotting, "HLVN:About Halvorn Trap Spotting"},
        {&a.viewGlobalZones, "HLVN:View Global Zones"},
        {&a.viewZonesFill, "HLVN:View Zones Fill"},
        {&a.viewTraps, "HLVN:View Traps"},
        {&a.viewTrapHighlights, "HLVN:View Trap Highlights"},
        {&a.viewAll, "HLVN:View All"},
        {&a.viewNone, "HLVN:View None"},
    };
    for (const Name& n : names)
        *n.atom = HostCoreAtomFromString(n.text);
    // This atom is made after the loop, so every field of the set is filled before the caller gets
    // the extension name.
    return HostCoreAtomFromString("HLVN:HalvornTrapPI");
}
