// Tarnwick's document notifications: a document's data is made when it opens and freed when
// it closes; the job ticket is stored before each save; the zone dialogs follow the active
// document.
#pragma once

#include "host/Host.h"

// Makes the view's data once; a view that has data keeps it.
void OpenDocTrapData(HostDocView view);

void OnTrapDocDidOpen(void* view, void* clientData);       // notification 4
void OnTrapDocWillClose(void* view, void* clientData);     // notification 8
void OnTrapDocWillSave(void* document, void* clientData);  // notifications 32 and 56
void OnTrapActiveDocChanged(void* view, void* clientData); // notification 2
