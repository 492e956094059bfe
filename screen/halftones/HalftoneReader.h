// Reading back the screens this plug-in stored in an element's halftone: only the private
// "KV_Info" dictionaries are read, never the public halftone keys.
#pragma once

#include "ScreenModel.h"

// The name of the last row rebuilt from a halftone's "Default" dictionary.
constexpr const char* kReadDefaultRowName = "Default spot";
// The value the screen dialogs show for no curve.
constexpr const char* kNoCurveName = "<None>";

// The element's ExtGState (that of run 0 for text) holds a halftone dictionary whose "Default"
// holds a private "KV_Info" dictionary.
int32_t HasScreenInfo(HostDocView view, const ObjectPath& path);
// The same test of an element at hand, for a walk that holds it already.
int32_t ElementHasScreenInfo(HostElement element);
// Fills a fresh entry from the element's halftone: one row per separation of the element that
// the halftone describes, then the default row; the name, flags and curves from "Default".
// The entry keeps no rows when a described separation lacks its private dictionary.
void ReadScreenInfo(HostDocView view, const ObjectPath& path, ObjectGroupEntry* entry);
// The same for an element at hand (null: none), for a walk that holds it already.
void ReadElementScreenInfo(HostDocView view, HostElement element, ObjectGroupEntry* entry);
