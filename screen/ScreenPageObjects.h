// Page dictionaries found by their 0-based index over the page tree, depth first.
#pragma once

#include "host/Host.h"

// The page dictionary of that page; a direct false object when there is none.
HostCosObj FindPageObject(HostDocView view, int32_t index);
// The same search inside one intermediate node, sharing the running page counter.
HostCosObj FindPageInKids(HostDocView view, HostCosObj node, int32_t* counter, int32_t index);
