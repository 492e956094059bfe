// The atoms of Tarnwick's tool and toolbar-button names, made once while the plug-in gives
// the host its extension name.
#pragma once

#include "host/Host.h"

struct TrapAtomSet {
    HostAtom rectZoneTool;
    HostAtom pointerTool;
    HostAtom toolSeparator;
    HostAtom bringForward;
    HostAtom sendBackward;
    HostAtom zones;
    HostAtom trapZones;
    HostAtom inkSettings;
    HostAtom trapSettings;
    HostAtom trapPreferences;
    HostAtom aboutTrapSpotting;
    HostAtom viewGlobalZones;
    HostAtom viewZonesFill;
    HostAtom viewTraps;
    HostAtom viewTrapHighlights;
    HostAtom viewAll;
    HostAtom viewNone;
};

extern TrapAtomSet g_TrapAtoms;

// Makes the atoms above in order, then answers the atom of "HLVN:HalvornTrapPI".
HostAtom TrapInternNames(void);
