// The host's side of a zone record: "TrapZone Undo Handler" with plain procedure addresses.
#include "TrapStrings.h"
#include "TrapZoneUndo.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr size_t UndoTitleSize = 260;

// Each record is stored as the undo's data, so every handler procedure recovers it with this cast.
TrapZoneUndo* RecordOf(HostUndo undo) {
    return static_cast<TrapZoneUndo*>(HostAcroViewUndoGetData(undo));
}

// This serves both the can-undo and can-redo slots. A missing record, or one with no entries,
// reports that it has nothing to do.
HostBool CanUndoTrapZoneEdit(HostUndo undo) {
    const TrapZoneUndo* record = RecordOf(undo);
    return record != nullptr && !record->entries.empty();
}

// This reports success even when the undo carries no record, in which case nothing changes.
HostBool UndoTrapZoneEdit(HostUndo undo) {
    if (TrapZoneUndo* record = RecordOf(undo))
        UndoTrapZoneRecord(*record);
    return 1;
}

HostBool RedoTrapZoneEdit(HostUndo undo) {
    if (TrapZoneUndo* record = RecordOf(undo))
        RedoTrapZoneRecord(*record);
    return 1;
}

void SetTitle(HostUndo undo, HostText text, uint16_t forUndo) {
    // The buffer starts zeroed, so without a record the host receives an empty title.
    char buffer[UndoTitleSize] = {};
    if (const TrapZoneUndo* record = RecordOf(undo))
        FormatUndoTitle(buffer, sizeof buffer, forUndo, *record);
    HostASExtraTextSetEncodedString(text, buffer, 0);
}

void UndoTitleTrapZoneEdit(HostUndo undo, HostText text) {
    SetTitle(undo, text, 1);
}

void RedoTitleTrapZoneEdit(HostUndo undo, HostText text) {
    SetTitle(undo, text, 0);
}

// The undo owns its record. Freeing it deletes the record, and its unique pointers release the
// entries and their copies.
void FreeTrapZoneUndo(HostUndo undo) {
    delete RecordOf(undo);
}

void IgnoreTrapZoneUndo(HostUndo /*undo*/) {}

} // namespace

const HostUndoHandlerRec g_TrapZoneUndoHandler = {
    HostUndoHandlerRecSize,
    "TrapZone Undo Handler",
    HostProcOf(CanUndoTrapZoneEdit),
    HostProcOf(UndoTrapZoneEdit),
    HostProcOf(CanUndoTrapZoneEdit), // a record redoes exactly when it undoes
    HostProcOf(RedoTrapZoneEdit),
    HostProcOf(UndoTitleTrapZoneEdit),
    HostProcOf(RedoTitleTrapZoneEdit),
    HostProcOf(FreeTrapZoneUndo),
    {HostProcOf(IgnoreTrapZoneUndo), HostProcOf(IgnoreTrapZoneUndo)},
};

void FormatUndoTitle(char* buffer, size_t size, uint16_t undo, const TrapZoneUndo& record) {
    if (buffer == nullptr || size == 0)
        return;
    const CString prefix = LoadTrapString(undo ? IDS_UNDO_PREFIX : IDS_REDO_PREFIX);
    std::string zones;
    // Each entry adds one item: "(Global);" for zone 0, otherwise page-zone. For example, page 2
    // zone 5 gives "2-5;".
    for (const auto& entry : record.entries) {
        char item[32];
        if (entry->zone == 0)
            std::snprintf(item, sizeof item, "(Global);");
        else
            std::snprintf(item, sizeof item, "%d-%d;", entry->page, entry->zone);
        zones += item;
    }
    // A known operation picks its format string by offset from IDS_UNDO_ADD_TRAP_ZONE, so the
    // string ids must follow enum order. For example, UndoDragTrapZones (3) loads
    // IDS_UNDO_ADD_TRAP_ZONE + 3. Any other value prints the prefix alone.
    const bool known =
        record.nOperation >= UndoAddTrapZone && record.nOperation <= UndoSendBackward;
    const CString format =
        known ? LoadTrapString(IDS_UNDO_ADD_TRAP_ZONE + static_cast<UINT>(record.nOperation))
              : CString("%s");
    // A title longer than the buffer is cut; the host shows what fits.
    std::snprintf(buffer, size, static_cast<const char*>(format), static_cast<const char*>(prefix),
                  zones.c_str());
}
