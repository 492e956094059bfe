// A command as the operator reaches it: a menu item and, where it has one, a toolbar button.
#pragma once

#include "TrapUiFixture.h"

struct TrapControl {
    const char* item;
    const char* toolBar = nullptr; // null: the command has no button
    const char* button = nullptr;
};

// Runs the command through its item or its button; answers whether the host ran it.
inline bool Execute(const TrapControl& c, bool viaButton = false) {
    if (viaButton)
        return host::toolbars().click(TrapUiTest::button(c.toolBar, c.button));
    return host::menus().choose(TrapUiTest::item(c.item));
}
inline bool Enabled(const TrapControl& c, bool viaButton = false) {
    if (viaButton)
        return host::toolbars().isEnabled(TrapUiTest::button(c.toolBar, c.button));
    return host::menus().isEnabled(TrapUiTest::item(c.item));
}
inline bool Marked(const TrapControl& c, bool viaButton = false) {
    if (viaButton)
        return host::toolbars().isMarked(TrapUiTest::button(c.toolBar, c.button));
    return host::menus().isMarked(TrapUiTest::item(c.item));
}
// The ways the command is reached: its item, and its button when it has one.
inline std::vector<bool> WaysOf(const TrapControl& c) {
    return c.toolBar == nullptr ? std::vector<bool>{false} : std::vector<bool>{false, true};
}

const TrapControl kPointer{"HLVN:Pointer", "Halvorn Trap Spotting", "HLVN:PointerTool"};
const TrapControl kRectZone{"HLVN:Rectangular Zone", "Halvorn Trap Spotting", "HLVN:RectZoneTool"};
const TrapControl kBringForward{"HLVN:Bring Forward", "Halvorn Trap Spotting",
                                "HLVN:Bring Forward"};
const TrapControl kSendBackward{"HLVN:Send Backward", "Halvorn Trap Spotting",
                                "HLVN:Send Backward"};
const TrapControl kZones{"HLVN:Zones", "Halvorn View Panel", "HLVN:Zones"};
const TrapControl kGlobalZones{"HLVN:Global Trap Zones", "Halvorn View Panel",
                               "HLVN:View Global Zones"};
const TrapControl kZonesFill{"HLVN:Zones Fill", "Halvorn View Panel", "HLVN:View Zones Fill"};
const TrapControl kTraps{"HLVN:Traps", "Halvorn View Panel", "HLVN:View Traps"};
const TrapControl kTrapHighlights{"HLVN:Trap Highlights", "Halvorn View Panel",
                                  "HLVN:View Trap Highlights"};
const TrapControl kAll{"HLVN:All", "Halvorn View Panel", "HLVN:View All"};
const TrapControl kNone{"HLVN:None", "Halvorn View Panel", "HLVN:View None"};
const TrapControl kInkSettings{"HLVN:Ink Settings", "Halvorn Trap Spotting", "HLVN:Ink Settings"};
const TrapControl kTrapSettings{"HLVN:Trap Settings", "Halvorn Trap Spotting",
                                "HLVN:Trap Settings"};
const TrapControl kSpottingZones{"HLVN:Trap Spotting Zones", "Halvorn Trap Spotting",
                                 "HLVN:Trap Zones"};
const TrapControl kPreferences{"HLVN:Trap Preferences"};
const TrapControl kAbout{"HLVN:About Halvorn Trap Spotting"};
