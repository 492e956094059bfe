/*
 * Hands the host its four entry points and wires up document notifications. Registration
 * subscribes the table; init builds the UI, the selection server and highlight preferences; unload
 * tears down the UI, unsubscribes and saves the preferences.
 */
#include "ScreenPlugin.h"

#include "NotificationList.h"
#include "PdeSelectionServer.h"
#include "PluginStartup.h"
#include "ScreenAtoms.h"
#include "ScreenDocNotifications.h"
#include "ScreenPreferences.h"
#include "ScreenUi.h"

#include "host/HostNotifications.h"

const PluginEntryPoints gPluginEntryPoints = {ScreenInternNames, ScreenPluginRegister,
                                              ScreenPluginInit, ScreenPluginUnload};

namespace {

// In registration order; the callbacks are kept for the unregistration and never destroyed.
NotificationRegistration g_ScreenNotifications[] = {
    {HostNotifyDocClosing, OnScreenDocWillClose, nullptr},
    {HostNotifyDocEvent6, ClearPdeSelection, nullptr},
    {HostNotifyDocEvent7, ClearPdeSelection, nullptr},
    {HostNotifyDocOpened, OnScreenDocDidOpen, nullptr},
    {HostNotifyDocWillSaveA, MarkHalftonePages, nullptr},
    {HostNotifyDocWillSaveB, MarkHalftonePages, nullptr},
    {HostNotifyEvent14, OnScreenRedrawNotification, nullptr},
    {HostNotifyActiveDocChanged, OnScreenIgnoredNotification, nullptr},
};

} // namespace

HostBool ScreenPluginRegister(void) {
    RegisterNotificationList(g_ScreenNotifications);
    return 1;
}

HostBool ScreenPluginInit(void) {
    BuildScreenUI();
    RegisterPdeSelectionServer();
    // The preferences are loaded after the UI is built, and saved at unload after the UI is torn
    // down.
    LoadHighlightPrefs(&g_HighlightPrefs);
    return 1;
}

HostBool ScreenPluginUnload(void) {
    TeardownScreenUI();
    // The same table is passed back, so each callback registered is the one unregistered.
    UnregisterNotificationList(g_ScreenNotifications);
    SaveHighlightPrefs(&g_HighlightPrefs);
    return 1;
}
