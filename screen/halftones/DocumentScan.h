// Rebuilding a document's objects and groups from the halftones this plug-in stored in its
// pages: only the pages carrying the halftone page marker are walked.
#pragma once

#include "ScreenModel.h"

// Files every screened element of the content, and of the contents nested in it, under the
// path of the content's owner; elements are met from the last to the first.
void ScanContentScreens(HostDocView view, HostContent content, const ObjectPath& owner);
// Empties the document's picks and HiFi names, files the screened elements of every marked
// page into its list and records the pages of the list's objects as screened.
void ScanDocumentScreens(HostDocView view);
