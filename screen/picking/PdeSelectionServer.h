// The "PDE" selection server: a document's picks are published to the host through it. Its add
// and remove procedures keep the document's selection, and register each picked object's
// outline as a page-view drawing procedure for as long as the object stays picked.
#pragma once

#include "ScreenModel.h"

extern HostSelectionServerRec PdeSelectionServer;

// Makes the outline drawing callback, fills the server record and registers it.
void RegisterPdeSelectionServer();

HostAtom GetPdeSelectionType();
// The selection takes the item (a heap SelectedObject) over; a view without screening data
// deletes it.
int32_t AddedToSelection(HostDocView view, int32_t unused, void* item, uint16_t flag);
// Deletes the stored pick whose path equals the item's, or every pick when the item is null.
// The caller's item stays the caller's.
int32_t RemovedFromSelection(HostDocView view, int32_t unused, void* item, uint16_t flag);

// The page-view drawing procedure of one pick (the client data).
void DrawSelectionInView(HostPageView pageView, const HostDevRect* update, void* clientData);
// The outline in the colour, style and width of the highlight preferences.
void DrawSelectionOutline(HostPageView pageView, const HostDevRect* rect);

// What everybody else calls: the server's slots, looked up by type as the host hands them out.
// Each does nothing while no server is registered.
void AddToPdeSelection(HostDocView view, SelectedObject* item);
void RemoveFromPdeSelection(HostDocView view, SelectedObject* item);
void ClearPdeSelectionOf(HostDocView view);
