// The page-view procedures plug-ins register: drawing, adjust-cursor, click and key-down, each
// a list of (procedure, client data) kept in registration order.
#pragma once

#include "host/HostTypes.h"

#include <cstddef>
#include <vector>

namespace host {

struct Registration {
    HostCallback proc;
    void* clientData;
};

class RegistrationList {
public:
    void add(HostCallback proc, void* clientData);
    // Removes the first registration with exactly these values.
    void remove(HostCallback proc, void* clientData);
    // Removes every registration of the procedure.
    void removeAll(HostCallback proc);
    // A copy: procedures may change the registrations while they run.
    std::vector<Registration> snapshot() const { return list_; }
    size_t size() const { return list_.size(); }
    void clear() { list_.clear(); }

private:
    std::vector<Registration> list_;
};

struct PageViewProcedures {
    RegistrationList drawing;
    RegistrationList adjustCursor;
    RegistrationList clicks;
    RegistrationList keyDown;
    void reset();
};

PageViewProcedures& pageViewProcedures();

} // namespace host
