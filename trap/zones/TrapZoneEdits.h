// The zone edits that go on the host's undo list. Each records what it is about to change,
// hands the record to the host and marks the document modified, and only then changes the
// zones: an edit the undo list cannot take (the host raises) is not made, since it could not
// be taken back and would leave the document unmarked.
#pragma once

#include "TrapZoneStore.h"
#include "TrapZoneUndo.h"

// Makes a zone of the device rectangle on the view's current page, first in its order, with
// the default parameter set, and selects it alone; false when none was made (no zone number
// left on the page, or not recorded).
bool AddZoneWithUndo(HostPageView view, const HostDevRect& rect);
// Adds the global zones of the active document with the default parameter set; false when
// none were added (already there, or not recorded).
bool AddGlobalZonesWithUndo();
// Records the zone's rectangle before the caller writes the new one; answers whether the host
// took the record (the caller must not resize without it).
bool ResizeZoneWithUndo(HostPageView view, uint16_t page, uint16_t zone,
                        const HostFixedRect& oldRect);
// Lets the operator drag the grab handle of the zone from (x, y); a rectangle that changed is
// recorded and written into the zone. Answers whether it changed.
bool ResizeZoneByHandle(HostPageView view, int32_t x, int32_t y, int16_t handle, uint16_t page,
                        uint16_t zone, TrapZone& z);
// Lets the operator move the selected zones of the current page from (x, y); answers whether
// any moved. A move of nothing records nothing.
bool DragZonesWithUndo(HostPageView view, int32_t x, int32_t y, const HostFixedRect& rect,
                       TrapZoneStore* zones);
// Deletes the selected zones of the active document; with visible only, only the kinds that
// are shown. Nothing selected (or shown): nothing recorded.
void DeleteSelectedZones(uint16_t visibleOnly);
// Records the zone's flag before the caller changes it (operation 5 enable, 6 disable). The
// page view names the document; null means the active one. Answers whether it was recorded:
// the caller changes the flag only then.
bool SetZoneEnabledWithUndo(int32_t operation, uint16_t page, uint16_t zone,
                            HostPageView view = nullptr);
// Records every selected zone whose flag the caller is about to change; answers whether the
// caller may change them (false: the record was not taken).
bool SetSelectedZonesEnabled(int32_t operation);
// Records the one selected zone before the caller moves it a place (7 forward, 8 backward);
// answers whether it was recorded: the caller moves the zone only then.
bool ReorderSelectedZone(int32_t operation);

// Shared by the recording operations: a record of the operation for the document, or null
// when the document has no zone data.
struct TrapDocContext;
std::unique_ptr<TrapZoneUndo> BeginZoneUndo(int32_t operation, HostPageView view,
                                            TrapDocContext& context, bool keepSelection);
// Hands the record to the host and marks the document modified; false, and the record freed,
// when the host raised instead of taking it.
bool CommitZoneUndo(std::unique_ptr<TrapZoneUndo> record, const TrapDocContext& context);
// An entry with copies of the zone and, when it has one, its parameter set.
std::unique_ptr<TrapZoneUndoEntry> MakeUndoEntry(const TrapDocContext& context, uint16_t page,
                                                 uint16_t zone, bool withSet);
