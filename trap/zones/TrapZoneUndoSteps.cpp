// Undoing and redoing a zone record. Every step leaves the record able to go the other way:
// what it takes out of the store goes into the record's copies, and the modified bit it sets
// is swapped with the one the document had.
#include "TrapDocContext.h"
#include "TrapRefresh.h"
#include "TrapZoneUndo.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Adding global zones leaves the selection as it is. Every other operation clears it before taking
// zones out or putting them back.
bool KeepsSelection(const TrapZoneUndo& record) {
    return record.nOperation != UndoAddGlobalZones;
}

// With add set, SelectZone toggles: a key already in the selection is taken out again, and a key
// whose zone is gone is skipped.
void SelectKeys(TrapZoneStore& zones, const std::set<TrapZoneKey>& keys) {
    for (TrapZoneKey key : keys) {
        uint16_t page = 0;
        uint16_t zone = 0;
        SplitZoneKey(key, page, zone);
        zones.SelectZone(page, zone, 1);
    }
}

// Each zone and its parameter set are copied into the entry before any is removed, so a later
// reinsert can rebuild them in the same place.
void RemoveUndoZones(TrapZoneUndo& record, TrapDocContext& context, bool restoreSelection) {
    TrapZoneStore& zones = *context.zones;
    if (KeepsSelection(record))
        zones.ClearSelection();
    for (auto& entry : record.entries) {
        if (const TrapZone* current = zones.GetZone(entry->page, entry->zone)) {
            if (!entry->zoneCopy)
                entry->zoneCopy = std::make_unique<TrapZone>();
            CopyTrapZone(*entry->zoneCopy, *current);
        }
        if (const TrapParamSet* set = context.sets->Get(entry->page, entry->zone)) {
            if (!entry->setCopy)
                entry->setCopy = std::make_unique<TrapParamSet>();
            CopyTrapParamSet(*entry->setCopy, *set);
        }
        // The order index is read while every entry's zone is still in the store.
        entry->orderIndex = static_cast<uint16_t>(zones.GetOrderIndex(entry->page, entry->zone));
    }
    for (auto& entry : record.entries) {
        zones.RemoveZone(entry->page, entry->zone);
        context.sets->Erase(entry->page, entry->zone);
    }
    if (restoreSelection)
        SelectKeys(zones, record.selection);
}

// Zones are rebuilt from the entries' copies. Selection is redone through SelectZone rather than
// taken from the copies.
void ReinsertUndoZones(TrapZoneUndo& record, TrapDocContext& context) {
    TrapZoneStore& zones = *context.zones;
    if (KeepsSelection(record))
        zones.ClearSelection();
    // Front places first: each zone then finds the zones before it in place. Entries of one
    // place keep their recorded order (the record's index breaks the tie).
    std::vector<std::pair<TrapZoneUndoEntry*, size_t>> byPlace;
    for (auto& entry : record.entries)
        byPlace.emplace_back(entry.get(), byPlace.size());
    // For example, entries (page 1, order 2), (page 1, order 0) and (page 2, order 0) are added as
    // page 1 order 0, then page 1 order 2, then page 2 order 0.
    std::sort(byPlace.begin(), byPlace.end(), [](const auto& a, const auto& b) {
        return std::tie(a.first->page, a.first->orderIndex, a.second) <
               std::tie(b.first->page, b.first->orderIndex, b.second);
    });
    for (const auto& placed : byPlace) {
        TrapZoneUndoEntry* entry = placed.first;
        if (entry->zone != 0) {
            auto zone = std::make_unique<TrapZone>();
            if (entry->zoneCopy)
                CopyTrapZone(*zone, *entry->zoneCopy);
            // The copied flag is cleared because SelectZone below keeps the flag equal to
            // membership in the selection.
            zone->bSelected = 0;
            zones.AddZone(entry->page, entry->zone, entry->orderIndex, std::move(zone));
        } else {
            // Entry zone 0 stands for the global zones. They are rebuilt for every page and
            // enabled as the copy recorded, or enabled when there is no copy.
            zones.BuildGlobalZones();
            zones.SetGlobalZonesAdded(1);
            zones.SetGlobalZonesEnabled(entry->zoneCopy ? entry->zoneCopy->bEnabled : 1);
        }
        if (KeepsSelection(record))
            zones.SelectZone(entry->page, entry->zone, 1);
        if (entry->setCopy) {
            auto set = std::make_unique<TrapParamSet>();
            CopyTrapParamSet(*set, *entry->setCopy);
            context.sets->Set(entry->page, entry->zone, std::move(set));
        }
    }
}

// Swapping rather than copying makes the step its own inverse: the record then holds the shape
// that the next undo or redo brings back.
void SwapUndoZoneQuad(TrapZoneUndoEntry& entry, TrapZoneStore& zones) {
    TrapZone* zone = zones.GetZone(entry.page, entry.zone);
    if (zone != nullptr && entry.zoneCopy)
        std::swap(zone->quad, entry.zoneCopy->quad);
}

void ReplaceSelection(TrapZoneStore& zones, const std::set<TrapZoneKey>& keys) {
    zones.ClearSelection();
    SelectKeys(zones, keys);
}

// Every call flips each entry's enabled state and records the state it had, so undo and redo run
// the same code.
void ToggleUndoZonesEnabled(TrapZoneUndo& record, TrapZoneStore& zones) {
    for (auto& entry : record.entries) {
        const uint16_t was = zones.IsZoneEnabled(entry->page, entry->zone);
        if (entry->zone == 0)
            zones.SetGlobalZonesEnabled(!was);
        else
            zones.SetZoneEnabled(entry->page, entry->zone, !was);
        if (entry->zoneCopy)
            entry->zoneCopy->bEnabled = was;
    }
    if (!record.selection.empty())
        ReplaceSelection(zones, record.selection);
}

void ReorderUndoZone(TrapZoneUndo& record, TrapZoneStore& zones, bool undo) {
    if (record.entries.empty())
        return;
    const TrapZoneUndoEntry& entry = *record.entries.front();
    // Redo repeats the operation and undo reverses it. For example, undoing UndoBringForward gives
    // forward false, so the zone is sent backward.
    const bool forward = (record.nOperation == UndoBringForward) != undo;
    if (forward && zones.CanBringForward(entry.page, entry.zone))
        zones.BringForward(entry.page, entry.zone);
    else if (!forward && zones.CanSendBackward(entry.page, entry.zone))
        zones.SendBackward(entry.page, entry.zone);
}

void RunStep(TrapZoneUndo& record, bool undo) {
    TrapDocContext context;
    if (!GetTrapDocContext(record.pageView, context))
        return;
    // The document's current modified bit is kept here so it can go into the record once the store
    // has changed.
    const uint16_t before = IsDocModified(context.document);
    TrapZoneStore& zones = *context.zones;
    bool refreshDialogs = true;
    switch (record.nOperation) {
    case UndoAddTrapZone:
    case UndoAddGlobalZones:
        if (undo)
            RemoveUndoZones(record, context, true);
        else
            ReinsertUndoZones(record, context);
        break;
    case UndoDeleteTrapZones:
        if (undo)
            ReinsertUndoZones(record, context);
        else
            RemoveUndoZones(record, context, false);
        break;
    case UndoResizeTrapZone:
        for (auto& entry : record.entries)
            SwapUndoZoneQuad(*entry, zones);
        // A resize changes only a zone's shape, so the dialogs are not refreshed.
        refreshDialogs = false;
        break;
    case UndoDragTrapZones:
        for (auto& entry : record.entries)
            SwapUndoZoneQuad(*entry, zones);
        ReplaceSelection(zones, record.selection);
        break;
    case UndoEnableTrapZones:
    case UndoDisableTrapZones:
        ToggleUndoZonesEnabled(record, zones);
        break;
    case UndoBringForward:
    case UndoSendBackward:
        ReorderUndoZone(record, zones, undo);
        break;
    default:
        break;
    }
    // The document gets the bit stored by the previous step, and the record keeps the bit the
    // document had before this one.
    RestoreDocModified(context.document, static_cast<uint16_t>(record.bDocWasDirty));
    record.bDocWasDirty = before;
    InvalidatePageView(record.pageView);
    if (refreshDialogs)
        RefreshZoneDialogs(context.zones, context.sets);
}

} // namespace

void UndoTrapZoneRecord(TrapZoneUndo& record) {
    RunStep(record, true);
}

void RedoTrapZoneRecord(TrapZoneUndo& record) {
    RunStep(record, false);
}
