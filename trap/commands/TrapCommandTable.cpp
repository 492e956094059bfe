/*
 * Turns each command's execute, compute-enabled and compute-marked procedures into host callbacks,
 * which the menu and toolbar builders then fetch by TrapCommandId. The procedures come from a
 * constant table indexed by the command's number. CreateTrapCommandCallbacks fills
 * g_CommandCallbacks from it, and commands that share a procedure share one callback.
 * DestroyTrapCommandCallbacks gives each callback back and nulls the table, so creation must come
 * before the UI is built.
 */
#include "TrapCommandTable.h"

#include "PluginStartup.h"
#include "TrapCommands.h"
#include "TrapSettingsCommands.h"
#include "TrapTools.h"

#include <map>

namespace {

struct CommandProcs {
    HostExecuteProc execute;
    HostComputeEnabledProc computeEnabled;
    HostComputeMarkedProc computeMarked;
};

// In the order of TrapCommandId.
constexpr CommandProcs kCommandProcs[TrapCommandCount] = {
    {ActivatePointerTool, IsDocCommandEnabled, IsPointerToolOn},
    {ActivateRectZoneTool, IsDocCommandEnabled, IsRectZoneToolOn},
    {BringForwardCommand, CanBringForwardCommand, nullptr},
    {SendBackwardCommand, CanSendBackwardCommand, nullptr},
    {ToggleShowZones, IsDocCommandEnabled, IsShowZonesOn},
    {ToggleShowGlobalZones, IsDocCommandEnabled, IsShowGlobalZonesOn},
    {ToggleShowZoneFill, IsDocCommandEnabled, IsShowZoneFillOn},
    {ToggleShowTraps, IsDocCommandEnabled, IsShowTrapsOn},
    {ToggleShowTrapHighlights, IsDocCommandEnabled, IsShowTrapHighlightsOn},
    {ShowAllLayers, IsDocCommandEnabled, nullptr},
    {ShowNoLayers, IsDocCommandEnabled, nullptr},
    {OpenInkSettingsDlg, IsDocCommandEnabled, nullptr},
    {ToggleTrapSettingsDlg, IsDocCommandEnabled, IsTrapSettingsShown},
    {ToggleSpottingZonesDlg, IsDocCommandEnabled, IsSpottingZonesShown},
    {OpenTrapPreferencesDlg, AlwaysEnabled, NeverMarked},
    {OpenAboutDlg, AlwaysEnabled, NeverMarked},
};

// Indexed like kCommandProcs; as a namespace-scope object it starts with every callback null.
TrapCommandCallbacks g_CommandCallbacks[TrapCommandCount];
// Procedure -> its callback.
std::map<HostCallback, HostCallback> g_CallbackOfProc;

// A null procedure gives a null callback and creates nothing. operator[] inserts a null entry for
// a procedure seen the first time, so only the first call creates it. Later calls for the same
// procedure return that one callback; for example, IsDocCommandEnabled serves twelve commands
// through one callback.
HostCallback CallbackOf(HostCallback proc) {
    if (proc == nullptr)
        return nullptr;
    HostCallback& made = g_CallbackOfProc[proc];
    if (made == nullptr)
        made = HostCoreCreateCallback(gExtensionId, proc);
    return made;
}

} // namespace

void CreateTrapCommandCallbacks() {
    // A filled map means the callbacks already exist, so a second call does nothing;
    // DestroyTrapCommandCallbacks empties the map, after which creation can run again.
    if (!g_CallbackOfProc.empty())
        return;
    for (int n = 0; n < TrapCommandCount; ++n) {
        const CommandProcs& procs = kCommandProcs[n];
        g_CommandCallbacks[n] = {CallbackOf(HostProcOf(procs.execute)),
                                 CallbackOf(HostProcOf(procs.computeEnabled)),
                                 CallbackOf(HostProcOf(procs.computeMarked))};
    }
}

void DestroyTrapCommandCallbacks() {
    // Each distinct callback sits in the map once, so a callback shared by several commands is
    // destroyed only once; the table is then nulled.
    for (const auto& [proc, callback] : g_CallbackOfProc)
        HostCoreDestroyCallback(callback);
    g_CallbackOfProc.clear();
    for (TrapCommandCallbacks& callbacks : g_CommandCallbacks)
        callbacks = {};
}

// No range check: the command must be a TrapCommandId value below TrapCommandCount.
const TrapCommandCallbacks& TrapCommandCallbacksOf(TrapCommandId command) {
    return g_CommandCallbacks[static_cast<int>(command)];
}
