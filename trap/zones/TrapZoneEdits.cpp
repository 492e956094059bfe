#include "TrapZoneEdits.h"

#include "GuardedHostCall.h"
#include "TrapDocContext.h"
#include "TrapGeometry.h"
#include "TrapPreferences.h"
#include "TrapRefresh.h"
#include "ZoneHitTests.h"

std::unique_ptr<TrapZoneUndo> BeginZoneUndo(int32_t operation, HostPageView view,
                                            TrapDocContext& context, bool keepSelection) {
    if (!GetTrapDocContext(view, context))
        return nullptr;
    auto record = std::make_unique<TrapZoneUndo>();
    record->nOperation = operation;
    record->pageView = context.pageView;
    record->bDocWasDirty = IsDocModified(context.document);
    if (keepSelection) {
        for (uint32_t n = 0; n < context.zones->GetSelectedCount(); ++n) {
            uint16_t page = 0;
            uint16_t zone = 0;
            context.zones->GetSelectedZone(n, page, zone);
            record->selection.insert(MakeZoneKey(page, zone));
        }
    }
    return record;
}

void CommitZoneUndo(std::unique_ptr<TrapZoneUndo> record, const TrapDocContext& context) {
    // The host owns the record once it took it; a raise before leaves it with the caller.
    HostAcroViewUndoNew(context.docView, &g_TrapZoneUndoHandler, record.get());
    record.release();
    HostPDModelSetDocFlags(context.document, HostDocModified);
}

std::unique_ptr<TrapZoneUndoEntry> MakeUndoEntry(const TrapDocContext& context, uint16_t page,
                                                 uint16_t zone, bool withSet) {
    auto entry = std::make_unique<TrapZoneUndoEntry>();
    entry->page = page;
    entry->zone = zone;
    entry->orderIndex = static_cast<uint16_t>(context.zones->GetOrderIndex(page, zone));
    entry->zoneCopy = std::make_unique<TrapZone>();
    if (const TrapZone* current = context.zones->GetZone(page, zone))
        CopyTrapZone(*entry->zoneCopy, *current);
    const TrapParamSet* set = withSet ? context.sets->Get(page, zone) : nullptr;
    if (set != nullptr) {
        entry->setCopy = std::make_unique<TrapParamSet>();
        CopyTrapParamSet(*entry->setCopy, *set);
    }
    return entry;
}

bool AddZoneWithUndo(HostPageView view, const HostDevRect& rect) {
    TrapDocContext context;
    auto record = BeginZoneUndo(UndoAddTrapZone, view, context, true);
    uint16_t page = 0;
    uint16_t zone = 0;
    if (!record || !CreateZoneFromRect(view, rect, page, zone))
        return false;
    record->entries.push_back(MakeUndoEntry(context, page, zone, true));
    CommitZoneUndo(std::move(record), context);
    InvalidatePageView(context.pageView);
    RefreshZoneDialogs(context.zones, context.sets);
    return true;
}

void AddGlobalZonesWithUndo() {
    TrapDocContext context;
    auto record = BeginZoneUndo(UndoAddGlobalZones, nullptr, context, false);
    if (!record)
        return;
    record->entries.push_back(MakeUndoEntry(context, 1, 0, true));
    CommitZoneUndo(std::move(record), context);
}

bool ResizeZoneWithUndo(HostPageView view, uint16_t page, uint16_t zone,
                        const HostFixedRect& oldRect) {
    std::unique_ptr<TrapZoneUndo> record;
    TrapDocContext context;
    bool recorded = false;
    // A raise frees the half-made record (the unique pointer) and records nothing.
    GuardedHostCall(
        [&] {
            record = BeginZoneUndo(UndoResizeTrapZone, view, context, false);
            if (!record)
                return;
            auto entry = std::make_unique<TrapZoneUndoEntry>();
            entry->page = page;
            entry->zone = zone;
            entry->orderIndex = static_cast<uint16_t>(context.zones->GetOrderIndex(page, zone));
            entry->zoneCopy = TrapZone::Make(0);
            RectToQuad(entry->zoneCopy->quad.get(), oldRect.left, oldRect.top, oldRect.right,
                       oldRect.bottom);
            record->entries.push_back(std::move(entry));
            CommitZoneUndo(std::move(record), context);
            recorded = true;
        },
        [](int32_t) {});
    return recorded;
}

void DeleteSelectedZones(uint16_t visibleOnly) {
    TrapDocContext context;
    auto record = BeginZoneUndo(UndoDeleteTrapZones, nullptr, context, true);
    if (!record)
        return;
    TrapZoneStore& zones = *context.zones;
    std::vector<std::pair<uint16_t, uint16_t>> counted;
    for (uint32_t n = 0; n < zones.GetSelectedCount(); ++n) {
        uint16_t page = 0;
        uint16_t zone = 0;
        zones.GetSelectedZone(n, page, zone);
        const int16_t shown =
            zone == 0 ? g_ShowParamSet.bShowGlobalZones : g_ShowParamSet.bShowZones;
        if (!visibleOnly || shown)
            counted.emplace_back(page, zone);
    }
    if (counted.empty())
        return;
    // Every order place is taken before any zone leaves, so that each is a place in the order
    // as it was and the zones go back where they stood.
    for (const auto& [page, zone] : counted)
        record->entries.push_back(MakeUndoEntry(context, page, zone, true));
    for (const auto& [page, zone] : counted) {
        zones.RemoveZone(page, zone);
        context.sets->Erase(page, zone);
        // The store drops a removed zone's key; a key left behind must not stay selected.
        if (zones.IsZoneSelected(page, zone))
            zones.SelectZone(page, zone, 1);
    }
    CommitZoneUndo(std::move(record), context);
    InvalidatePageView(context.pageView);
    RefreshZoneDialogs(context.zones, context.sets);
}

void SetZoneEnabledWithUndo(int32_t operation, uint16_t page, uint16_t zone, HostPageView view) {
    TrapDocContext context;
    auto record = BeginZoneUndo(operation, view, context, false);
    if (!record || context.zones->GetZone(page, zone) == nullptr)
        return;
    record->entries.push_back(MakeUndoEntry(context, page, zone, false));
    CommitZoneUndo(std::move(record), context);
}

void SetSelectedZonesEnabled(int32_t operation) {
    TrapDocContext context;
    auto record = BeginZoneUndo(operation, nullptr, context, true);
    if (!record)
        return;
    // Enabling concerns the disabled zones, disabling the enabled ones.
    const uint16_t changing = operation == UndoEnableTrapZones ? 0 : 1;
    for (uint32_t n = 0; n < context.zones->GetSelectedCount(); ++n) {
        uint16_t page = 0;
        uint16_t zone = 0;
        const TrapZone* z = context.zones->GetSelectedZone(n, page, zone);
        if (z != nullptr && (z->bEnabled != 0) == (changing != 0))
            record->entries.push_back(MakeUndoEntry(context, page, zone, false));
    }
    if (!record->entries.empty())
        CommitZoneUndo(std::move(record), context);
}

void ReorderSelectedZone(int32_t operation) {
    TrapDocContext context;
    auto record = BeginZoneUndo(operation, nullptr, context, false);
    if (!record || context.zones->GetSelectedCount() != 1)
        return;
    uint16_t page = 0;
    uint16_t zone = 0;
    context.zones->GetSelectedZone(0, page, zone);
    record->entries.push_back(MakeUndoEntry(context, page, zone, false));
    CommitZoneUndo(std::move(record), context);
}
