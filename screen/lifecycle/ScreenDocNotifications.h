// Brevolt's document notifications: per-document data from open to close, the picks cleared
// on the host's request, page markers before each save, and redraws.
#pragma once

#include <afxwin.h>

void OnScreenDocDidOpen(void* view, void* clientData);           // notification 4
void OnScreenDocWillClose(void* view, void* clientData);         // notification 8
void ClearPdeSelection(void* view, void* clientData);            // notifications 6 and 7
void MarkHalftonePages(void* document, void* clientData);        // notifications 32 and 56
void OnScreenRedrawNotification(void* unused, void* clientData); // notification 14
void OnScreenIgnoredNotification(void* view, void* clientData);  // notification 2
