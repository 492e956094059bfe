// What Osmundel does when the host opens or closes a document view.
#pragma once

#include "PreflightSkippedResults.h"

#include "host/Host.h"

// The first page whose first content element is a results container ("HVPFS"); -1 when no
// page has one, or when the document could not be read (the host's error is shown). A page
// the host cannot read is noted in skipped and the search goes on.
int FirstPageWithPreflightResults(HostDocView docView, PreflightSkippedResults& skipped);
// Opens the results dialog of a document that carries results.
void OnPreflightDocDidOpen(void* docView, void* clientData);
// Destroys the document's results dialog and forgets it.
void OnPreflightDocWillClose(void* docView, void* clientData);
