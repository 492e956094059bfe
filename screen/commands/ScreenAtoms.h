// Atoms of Brevolt's selection type, tools and toolbar buttons, made with the extension name.
#pragma once

#include "host/Host.h"

struct ScreenAtoms {
    HostAtom selectionType; // "PDE"
    HostAtom rectZoneTool;
    HostAtom pointerTool;
    HostAtom addToGroup;
    HostAtom settings;
    HostAtom manager;
    HostAtom preference;
    HostAtom toolSeparator;
};

extern ScreenAtoms g_ScreenAtoms;

// Interns the atoms above and answers the extension name's atom.
HostAtom ScreenInternNames(void);
