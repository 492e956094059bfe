#pragma once

#include "host/Host.h"

// Appends a separator item to the menu; the item is not kept.
void AddMenuSeparator(HostMenu menu);
