// AcroView operations on notifications.
#include "core/FaultInjection.h"
#include "core/Notifications.h"
#include "view/AcroViewOperations.h"

namespace host::acroview {

// UnregisterNotification hands notifications().remove the same four values that this hands to add,
// so a registration is undone by repeating its number, extension, procedure and client data.
void RegisterNotification(uint32_t number, uint32_t extensionId, HostCallback proc,
                          void* clientData) {
    faults().enter("HostAcroViewRegisterNotification");
    notifications().add(number, extensionId, proc, clientData);
}

void UnregisterNotification(uint32_t number, uint32_t extensionId, HostCallback proc,
                            void* clientData) {
    faults().enter("HostAcroViewUnregisterNotification");
    notifications().remove(number, extensionId, proc, clientData);
}

} // namespace host::acroview
