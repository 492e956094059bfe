/*
 * Keeps one host callback per command procedure, matched by position. kCommandProcs lists the
 * procedures, and g_CommandCallbacks holds the callback made from the entry at the same index.
 * Creation must come before any lookup, because a lookup answers the slot's current value, which
 * is null before creation. Destroying clears each slot, so a second destroy, or a lookup after it,
 * finds nothing.
 */
#include "ScreenCallbacks.h"

#include "PluginStartup.h"
#include "ScreenCommandGate.h"
#include "ScreenCommandStates.h"
#include "ScreenCommands.h"
#include "ScreenResources.h"
#include "ScreenTools.h"

#include <cstddef>

namespace {

// Every procedure the menu items and toolbar buttons hand to the host.
const HostCallback kCommandProcs[] = {
    HostProcOf(ShowScreenToolbarExecute),   HostProcOf(HideScreenToolbarExecute),
    HostProcOf(ObjectGroupSettingsExecute), HostProcOf(ScreenManagerExecute),
    HostProcOf(ScreenPreferenceExecute),    HostProcOf(ScreenAboutExecute),
    HostProcOf(ScreenPointerToolExecute),   HostProcOf(ScreenRectToolExecute),
    HostProcOf(AddToGroupExecute),          HostProcOf(ScreenToolbarShown),
    HostProcOf(ScreenToolbarHidden),        HostProcOf(SelectionCommandEnabled),
    HostProcOf(ScreenPageCommandEnabled),   HostProcOf(ScreenAboutEnabled),
    HostProcOf(ScreenDocEditable),          HostProcOf(AddToGroupEnabled),
    HostProcOf(ScreenPointerToolActive),    HostProcOf(ScreenRectToolActive),
};
// The count comes from the list itself, so adding a procedure to kCommandProcs also grows the
// callback table.
constexpr size_t kCommandCount = sizeof kCommandProcs / sizeof kCommandProcs[0];

HostCallback g_CommandCallbacks[kCommandCount] = {};

} // namespace

void CreateScreenCommandCallbacks() {
    LoadScreenToolCursors();
    for (size_t i = 0; i < kCommandCount; ++i)
        g_CommandCallbacks[i] = HostCoreCreateCallback(gExtensionId, kCommandProcs[i]);
}

// The search is linear over the list; a procedure that is not listed gives null.
HostCallback ScreenCommandCallback(HostCallback proc) {
    for (size_t i = 0; i < kCommandCount; ++i)
        if (kCommandProcs[i] == proc)
            return g_CommandCallbacks[i];
    return nullptr;
}

void DestroyScreenCallbacks() {
    for (HostCallback& callback : g_CommandCallbacks) {
        if (callback != nullptr)
            HostCoreDestroyCallback(callback);
        callback = nullptr;
    }
    DestroyScreenToolCallbacks();
}
