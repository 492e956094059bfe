// For tests of the host alone: fills the table pointers the inline wrappers call through
// (HostCoreAtomFromString(...)) with the host's own tables, as a plug-in's set-up would.
#pragma once

#include "host/Host.h"

void useHostTablesDirectly();
