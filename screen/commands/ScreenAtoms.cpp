/*
 * Interns the atoms of the selection type, the two tools and the toolbar commands into the shared
 * g_ScreenAtoms, then answers the extension name's atom. This must run before any code compares
 * against those fields; until then each field holds its zero value.
 */
#include "ScreenAtoms.h"

ScreenAtoms g_ScreenAtoms{};

HostAtom ScreenInternNames(void) {
    g_ScreenAtoms.selectionType = HostCoreAtomFromString("PDE");
    g_ScreenAtoms.rectZoneTool = HostCoreAtomFromString("HLVN:XRectZoneTool");
    g_ScreenAtoms.pointerTool = HostCoreAtomFromString("HLVN:XPointerTool");
    g_ScreenAtoms.addToGroup = HostCoreAtomFromString("HLVN:KelvostAddToGroup");
    g_ScreenAtoms.settings = HostCoreAtomFromString("HLVN:KelvostSettings");
    g_ScreenAtoms.manager = HostCoreAtomFromString("HLVN:KelvostManager");
    g_ScreenAtoms.preference = HostCoreAtomFromString("HLVN:KelvostPreference");
    g_ScreenAtoms.toolSeparator = HostCoreAtomFromString("HLVN:ToolSeparator");
    return HostCoreAtomFromString("HLVN:HalvornKelvostPI");
}
