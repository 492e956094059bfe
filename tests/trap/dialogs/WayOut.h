// A named way of leaving an open dialog (a button, a key, the close box), for the tables of
// cases that check every way out leads to the same end.
#pragma once

#include <functional>

struct WayOut {
    const char* name;
    std::function<void()> leave;
};
