// A plug-in's list of host notifications with the handler of each and the callback made for
// its registration, kept so that unloading can name it.
#pragma once

#include "host/Host.h"

#include <cstddef>

struct NotificationRegistration {
    uint32_t number;
    HostNotificationProc handler;
    HostCallback callback;
};

// Makes a callback of each handler with the extension id and registers it, in list order.
void RegisterNotificationList(NotificationRegistration* list, size_t count);
// Unregisters each one in list order; the callbacks are not destroyed, as the host may still
// hold them until it ends.
void UnregisterNotificationList(const NotificationRegistration* list, size_t count);

template <size_t N> void RegisterNotificationList(NotificationRegistration (&list)[N]) {
    RegisterNotificationList(list, N);
}
template <size_t N> void UnregisterNotificationList(const NotificationRegistration (&list)[N]) {
    UnregisterNotificationList(list, N);
}
