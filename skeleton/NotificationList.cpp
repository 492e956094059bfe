/*
 * Registers and unregisters a plug-in's notification list with the host. Registration writes each
 * new callback back into its entry, so that unregistration passes the same number, owner and
 * callback, with null client data both times.
 */
#include "NotificationList.h"

#include "PluginStartup.h"

void RegisterNotificationList(NotificationRegistration* list, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        list[i].callback = HostCoreCreateCallback(gExtensionId, HostProcOf(list[i].handler));
        HostAcroViewRegisterNotification(list[i].number, gExtensionId, list[i].callback, nullptr);
    }
}

void UnregisterNotificationList(const NotificationRegistration* list, size_t count) {
    for (size_t i = 0; i < count; ++i)
        HostAcroViewUnregisterNotification(list[i].number, gExtensionId, list[i].callback, nullptr);
}
