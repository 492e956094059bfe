// Setting an object's or group's screens as the halftone of its page elements' graphic states,
// removing them, and storing the changed elements back into the page content.
#pragma once

#include "ScreenModel.h"

// Builds the Type 5 halftone of the entry for the element (one dictionary per row but the
// last whose colorant the element uses, and "Default") and sets it under "HT" of a copy of
// the element's ExtGState; text elements get it in every run.
void ApplyHalftoneToElement(HostDocView view, const ObjectPath& path,
                            const ObjectGroupEntry& entry);
// Removes "HT" from the element's ExtGState, keeping its other keys.
void RemoveHalftoneFromElement(HostDocView view, const ObjectPath& path);
// Writes the element's page content back, and the contents of the forms, containers and groups
// that enclose it.
void CommitElementPath(HostDocView view, const ObjectPath& path);

// Apply or remove the screens of every path, page by page (the pages in the order they first
// appear, each page's paths in their order), and write each page back once after its last
// change, with each enclosing form, container and group once.
void ApplyScreensToObjects(HostDocView view, const std::vector<ObjectPath>& paths,
                           const ObjectGroupEntry& entry);
void ResetScreensOfObjects(HostDocView view, const std::vector<ObjectPath>& paths);
