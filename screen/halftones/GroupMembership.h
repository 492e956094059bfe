// Moving the document's picks into one of its groups: the objects leave the entries they were
// in, the group gains rows for their new spot colorants, and every member of the group is
// written again with the group's halftone.
#pragma once

#include "ScreenModel.h"

#include <string>

// Moves the picks of the view into the named group and writes the group's halftones; the list
// changes only once they are written, so that a write the host fails leaves it as it was.
// Answers false, changing nothing, when the view has no screening data or no group of that name.
bool AddSelectionToGroup(HostDocView view, const std::string& group);
