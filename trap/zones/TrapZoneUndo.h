// Zone edits on the host's undo list: one record per edit, naming zones by page and number,
// with copies of what an undo or redo must bring back.
#pragma once

#include "TrapParamSet.h"
#include "TrapZone.h"

#include <memory>
#include <set>
#include <vector>

enum TrapZoneUndoOperation : int32_t {
    UndoAddTrapZone = 0,
    UndoAddGlobalZones = 1,
    UndoResizeTrapZone = 2,
    UndoDragTrapZones = 3,
    UndoDeleteTrapZones = 4,
    UndoEnableTrapZones = 5,
    UndoDisableTrapZones = 6,
    UndoBringForward = 7,
    UndoSendBackward = 8,
};

struct TrapZoneUndoEntry {
    uint16_t page = 0;
    uint16_t zone = 0;
    uint16_t orderIndex = 0;
    std::unique_ptr<TrapZone> zoneCopy;
    std::unique_ptr<TrapParamSet> setCopy;
};

struct TrapZoneUndo {
    int32_t nOperation = 0;
    std::vector<std::unique_ptr<TrapZoneUndoEntry>> entries;
    HostPageView pageView = nullptr;
    std::set<TrapZoneKey> selection; // before the edit, for the operations that restore it
    int32_t bDocWasDirty = 0;        // the modified bit the next undo or redo sets
};

// The handler every record is handed to the host with.
extern const HostUndoHandlerRec g_TrapZoneUndoHandler;

// The title the host shows for the record's undo (undo 1) or redo (undo 0), cut to fit size.
void FormatUndoTitle(char* buffer, size_t size, uint16_t undo, const TrapZoneUndo& record);

// Undo and redo of a record (the handler's slots call these).
void UndoTrapZoneRecord(TrapZoneUndo& record);
void RedoTrapZoneRecord(TrapZoneUndo& record);
