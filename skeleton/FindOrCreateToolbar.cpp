/*
 * Looks the toolbar up by name, and only when the host has none creates it and registers a
 * position block that is zeroed apart from its size and the values set here.
 */
#include "FindOrCreateToolbar.h"

#include <cstring>

HostToolBar FindOrCreateToolbar(const char* name) {
    if (HostToolBar found = HostAcroViewGetToolBarByName(name))
        return found;
    HostToolbarPosition position;
    std::memset(&position, 0, sizeof position);
    position.size = sizeof position;
    position.value1 = 1;
    position.value2 = 0;
    position.value3 = 1;
    position.value4 = -1;
    position.value5 = -1;
    HostToolBar toolBar = HostAcroViewToolBarNew(name, name);
    HostAcroViewToolBarRegisterPosition(name, 0, &position);
    return toolBar;
}
