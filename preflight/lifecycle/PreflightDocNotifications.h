// What Osmundel does when the host opens or closes a document view.
#pragma once

#include "host/Host.h"

// The first page whose first content element is a results container ("HVPFS"); -1 when no
// page has one, or when the search failed (the host's error is shown).
int FirstPageWithPreflightResults(HostDocView docView);
// Opens the results dialog of a document that carries results.
void OnPreflightDocDidOpen(void* docView, void* clientData);
// Destroys the document's results dialog and forgets it.
void OnPreflightDocWillClose(void* docView, void* clientData);
