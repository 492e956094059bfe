// The colour mode a document's screens were written in, found again from the screens read back:
// a document always opens in CMYK, while its screens may have been set in Gray or HiFi mode.
#pragma once

#include "ScreenDocData.h"

// The separations of the entries' rows (the rows of every colorant that none of the entry's
// objects paints as a spot colorant), in the order first met.
std::vector<std::string> SeparationsOfEntries(HostDocView view, const CObjectGroupList& list);
// Sets the document's colour mode, and its HiFi names, to those the separations of its screens
// belong to: "Gray" alone gives Gray mode, process colours alone keep CMYK, any other set of
// separations becomes the HiFi names. Screens without separation rows change nothing.
void RestoreColorModeOfScreens(HostDocView view, ScreenDocData& data);
