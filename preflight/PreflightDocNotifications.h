// What Osmundel does when the host opens or closes a document view.
#pragma once

#include "host/Host.h"

// Some page's first content element is a results container ("HVPFS").
bool DocHasPreflightResults(HostDocView docView);
// Opens the results dialog of a document that carries results.
void OnPreflightDocDidOpen(void* docView, void* clientData);
// Destroys the document's results dialog and forgets it.
void OnPreflightDocWillClose(void* docView, void* clientData);
