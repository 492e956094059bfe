// The results marker of a page: element 0 of the page's top-level content, a container tagged
// "HVPFS" whose property dictionary holds the page's results.
#pragma once

#include "host/Host.h"

// True when the content starts with the marker; results (when given) receives its property
// dictionary, or the null object when the marker has none. May raise.
bool FindPageResults(HostContent content, HostCosObj* results);
