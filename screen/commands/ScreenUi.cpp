/*
 * Builds and tears down the interface in a fixed order. Tool registration is deferred to the
 * host's app-initialized notification, and command callbacks are made before the toolbar and
 * menus. The toolbar is added only when the host's CanEdit configuration is nonzero.
 */
#include "ScreenUi.h"

#include "FindOrCreateToolbar.h"
#include "ScreenCallbacks.h"
#include "ScreenCommandStates.h"
#include "ScreenMenus.h"
#include "ScreenToolbar.h"
#include "ScreenTools.h"

#include "host/HostNotifications.h"

void BuildScreenUI() {
    HostAcroViewRegisterNotification(HostNotifyAppInitialized, 0, HostProcOf(RegisterScreenTools),
                                     nullptr);
    CreateScreenCommandCallbacks();
    if (HostCoreGetConfiguration(HostCoreAtomFromString("CanEdit")) != 0)
        AddScreenToolbarButtons(FindOrCreateToolbar(kScreenToolbarName));
    AddScreenMenus();
}

void TeardownScreenUI() {
    HostAcroViewUnregisterNotification(HostNotifyAppInitialized, 0, HostProcOf(RegisterScreenTools),
                                       nullptr);
    DestroyScreenCallbacks();
    // Also callable alone; it removes buttons, bitmaps and menu items but leaves the callbacks and
    // the notification in place.
    RemoveScreenUI();
}

void RemoveScreenUI() {
    RemoveScreenToolbarButtons();
    RemoveScreenMenuItems();
}
