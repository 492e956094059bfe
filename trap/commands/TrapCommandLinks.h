// What the menu and toolbar commands ask of the dialogs that are built apart from them: ink
// settings, spotting zones, preferences and about.
// Each part enters its procedure here when it is built in. A command whose entry is null does
// nothing the operator can see; it notes its name in g_UnlinkedCommands instead.
#pragma once

#include "InkSet.h"
#include "TrapParamSetMap.h"
#include "TrapZoneStore.h"

#include <cstdint>
#include <type_traits>

// Runs the ink settings dialog modal on the document and its current and custom ink sets.
typedef void (*OpenInkSettingsDlgProc)(HostDocument document, InkSet* current, InkSet* custom);
// Creates and shows the spotting-zones dialog modeless on the zones; answers whether it opened.
typedef bool (*OpenSpottingZonesDlgProc)(TrapZoneStore* zones, TrapParamSetMap* sets);
// Runs the preferences dialog modal; the document is null when none is open.
typedef void (*OpenTrapPreferencesDlgProc)(HostDocument document);
typedef void (*OpenAboutDlgProc)();

extern OpenInkSettingsDlgProc g_pfnOpenInkSettingsDlg;
extern OpenSpottingZonesDlgProc g_pfnOpenSpottingZonesDlg;
extern OpenTrapPreferencesDlgProc g_pfnOpenTrapPreferencesDlg;
extern OpenAboutDlgProc g_pfnOpenAboutDlg;

// The commands that found no procedure to run, counted and the last one named.
struct UnlinkedCommands {
    uint32_t count = 0;
    const char* last = nullptr;
};
extern UnlinkedCommands g_UnlinkedCommands;

void NoteUnlinkedCommand(const char* name);

// Runs the part's procedure when it is built in and answers true, or what the procedure answers
// when it answers a bool; otherwise notes the command and answers false.
template <class Proc, class... Args> bool CallLinked(Proc proc, const char* name, Args... args) {
    if (proc == nullptr) {
        NoteUnlinkedCommand(name);
        return false;
    }
    if constexpr (std::is_same_v<decltype(proc(args...)), bool>) {
        return proc(args...);
    } else {
        proc(args...);
        return true;
    }
}
