#pragma once

#include "host/Host.h"

// The host's toolbar of that name, created (named and titled with the same text) when the
// host has none.
HostToolBar FindOrCreateToolbar(const char* name);
