// A procedure with its client data, as the host keeps it for menu items, buttons and events.
#pragma once

#include "host/HostTypes.h"

namespace host {

struct Procedure {
    HostCallback proc = nullptr;
    void* clientData = nullptr;
    explicit operator bool() const { return proc != nullptr; }
};

// The enabled state the host asks of a menu item or button: true when no procedure is set.
// Execute runs only when the state is true.
bool askEnabled(const Procedure& enabled, const char* what);
bool askMarked(const Procedure& marked, const char* what);
void runExecute(const Procedure& execute, const char* what);

} // namespace host
