// The page-view procedures plug-ins register: drawing, adjust-cursor, click and key-down, each
// a list of (procedure, client data) kept in registration order. A registration is found by
// its values in a map, so registering and removing each of many (a plug-in outlining thousands
// of picked objects) costs the same as one of a few.
#pragma once

#include "host/HostTypes.h"

#include <cstddef>
#include <unordered_map>
#include <utility>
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
    std::vector<Registration> snapshot() const;
    size_t size() const { return live_; }
    void clear();

private:
    using Values = std::pair<HostCallback, void*>;
    struct ValuesHash {
        size_t operator()(const Values& v) const {
            return std::hash<const void*>()(reinterpret_cast<const void*>(v.first)) * 31 ^
                   std::hash<const void*>()(v.second);
        }
    };
    // Drops the removed entries and finds the others again.
    void compact();

    // In registration order; a removed entry keeps its place with a null procedure until the
    // removed ones outnumber the others.
    std::vector<Registration> list_;
    size_t live_ = 0;
    // The places of each values' registrations, first first.
    std::unordered_map<Values, std::vector<size_t>, ValuesHash> places_;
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
