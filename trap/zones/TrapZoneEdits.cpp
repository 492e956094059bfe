/*
 * Records zone edits on the host's undo list before making them. Each edit calls BeginZoneUndo to
 * find the document's zones and sets and start a record, adds entries holding copies of the zones
 * as they stand, then hands the record to CommitZoneUndo. Only when that succeeds does it change
 * the store, or, for resizing, enabling and reordering, answer true so its caller may make the
 * change. A record that is never committed is freed by its unique_ptr when the function returns.
 */
#include "TrapZoneEdits.h"

#include "DefaultParamSet.h"
#include "GuardedHostCall.h"
#include "TrapDocContext.h"
#include "TrapGeometry.h"
#include "TrapPreferences.h"
#include "TrapRefresh.h"
#include "ZoneHitTests.h"

std::unique_ptr<TrapZoneUndo> BeginZoneUndo(int32_t operation, HostPageView view,
                                            TrapDocContext& context, bool keepSelection) {
    // No zone data for the view's document (the active one, with a null view): no record, and
    // every caller backs out.
    if (!GetTrapDocContext(view, context))
        return nullptr;
    auto record = std::make_unique<TrapZoneUndo>();
    record->nOperation = operation;
    record->pageView = context.pageView;
    // The modified state from before the edit goes into the record, since committing sets the
    // modified flag.
    record->bDocWasDirty = IsDocModified(context.document);
    // The selected keys are copied only when the caller asks for them.
    if (keepSelection)
        record->selection = context.zones->SelectedKeys();
    return record;
}

bool CommitZoneUndo(std::unique_ptr<TrapZoneUndo> record, const TrapDocContext& context) {
    // The host owns the record once it took it; a raise before (the undo list could not take
    // it) leaves it with the caller, which frees it.
    return GuardedHostCall(
        [&] {
            HostAcroViewUndoNew(context.docView, &g_TrapZoneUndoHandler, record.get());
            record.release();
            // Marked only after the host holds the record, so a raise leaves the document's
            // modified flag untouched.
            HostPDModelSetDocFlags(context.document, HostDocModified);
        },
        [](int32_t) {});
}

namespace {

// An entry at the place orderIndex with a copy of the zone and, when given, of its set.
std::unique_ptr<TrapZoneUndoEntry> UndoEntryOf(uint16_t page, uint16_t zone, uint16_t orderIndex,
                                               const TrapZone* source, const TrapParamSet* set) {
    auto entry = std::make_unique<TrapZoneUndoEntry>();
    entry->page = page;
    entry->zone = zone;
    entry->orderIndex = orderIndex;
    // An entry always holds a zone copy; with no source it is a default zone with no quad.
    entry->zoneCopy = std::make_unique<TrapZone>();
    if (source != nullptr)
        CopyTrapZone(*entry->zoneCopy, *source);
    if (set != nullptr) {
        entry->setCopy = std::make_unique<TrapParamSet>();
        CopyTrapParamSet(*entry->setCopy, *set);
    }
    return entry;
}

} // namespace

std::unique_ptr<TrapZoneUndoEntry> MakeUndoEntry(const TrapDocContext& context, uint16_t page,
                                                 uint16_t zone, bool withSet) {
    // The order index is 0 for zone 0 and the order's length for a zone missing from the page's
    // order; the set is copied only when asked for and when Get returns one.
    return UndoEntryOf(page, zone, static_cast<uint16_t>(context.zones->GetOrderIndex(page, zone)),
                       context.zones->GetZone(page, zone),
                       withSet ? context.sets->Get(page, zone) : nullptr);
}

bool AddZoneWithUndo(HostPageView view, const HostDevRect& rect) {
    TrapDocContext context;
    auto record = BeginZoneUndo(UndoAddTrapZone, view, context, true);
    if (!record)
        return false;
    uint16_t page = 0;
    uint16_t zone = 0;
    // ZoneFromRect picks the page and the new zone number; a null zone ends the edit and the
    // record, never committed, is freed.
    std::unique_ptr<TrapZone> made = ZoneFromRect(view, rect, *context.zones, page, zone);
    if (!made)
        return false;
    std::unique_ptr<TrapParamSet> set = NewDefaultParamSet();
    // The record holds the zone and set about to be added, first in the page's order.
    record->entries.push_back(UndoEntryOf(page, zone, 0, made.get(), set.get()));
    if (!CommitZoneUndo(std::move(record), context))
        return false;
    // Position 0 puts the new zone at the front, matching the entry's order index of 0.
    context.zones->AddZone(page, zone, 0, std::move(made));
    context.sets->Set(page, zone, std::move(set));
    // Without add the selection is cleared first, so the new zone ends up the only one selected.
    context.zones->SelectZone(page, zone, 0);
    InvalidatePageView(context.pageView);
    RefreshZoneDialogs(context.zones, context.sets);
    return true;
}

bool AddGlobalZonesWithUndo() {
    TrapDocContext context;
    auto record = BeginZoneUndo(UndoAddGlobalZones, nullptr, context, false);
    // Global zones are added once per document; a later call records nothing.
    if (!record || context.zones->GetGlobalZonesAdded())
        return false;
    std::unique_ptr<TrapParamSet> set = NewDefaultParamSet();
    // The entry is keyed page 1, zone 0, which is where SplitZoneKey puts key 0; the temporary
    // zone lives only until its copy is made.
    record->entries.push_back(UndoEntryOf(1, 0, 0, TrapZone::Make(1).get(), set.get()));
    if (!CommitZoneUndo(std::move(record), context))
        return false;
    // The flag is set here because BuildGlobalZones makes the zones without setting it.
    context.zones->SetGlobalZonesAdded(1);
    context.zones->BuildGlobalZones();
    context.sets->Set(0, 0, std::move(set));
    return true;
}

bool ResizeZoneWithUndo(HostPageView view, uint16_t page, uint16_t zone,
                        const HostFixedRect& oldRect) {
    TrapDocContext context;
    auto record = BeginZoneUndo(UndoResizeTrapZone, view, context, false);
    if (!record)
        return false;
    auto entry = std::make_unique<TrapZoneUndoEntry>();
    entry->page = page;
    entry->zone = zone;
    entry->orderIndex = static_cast<uint16_t>(context.zones->GetOrderIndex(page, zone));
    // Make gives the copy a quad of its own for RectToQuad to fill with the old corners; no
    // parameter set is recorded.
    entry->zoneCopy = TrapZone::Make(0);
    RectToQuad(entry->zoneCopy->quad.get(), oldRect.left, oldRect.top, oldRect.right,
               oldRect.bottom);
    record->entries.push_back(std::move(entry));
    return CommitZoneUndo(std::move(record), context);
}

void DeleteSelectedZones(uint16_t visibleOnly) {
    TrapDocContext context;
    auto record = BeginZoneUndo(UndoDeleteTrapZones, nullptr, context, true);
    if (!record)
        return;
    TrapZoneStore& zones = *context.zones;
    std::vector<std::pair<uint16_t, uint16_t>> counted;
    for (const TrapZoneKey key : zones.SelectedKeys()) {
        uint16_t page = 0;
        uint16_t zone = 0;
        SplitZoneKey(key, page, zone);
        // Global zones follow the show-global-zones setting, rectangular ones the show-zones
        // setting; with visibleOnly 0 every selected key is counted.
        const int16_t shown =
            zone == 0 ? g_ShowParamSet.bShowGlobalZones : g_ShowParamSet.bShowZones;
        if (!visibleOnly || shown)
            counted.emplace_back(page, zone);
    }
    // With nothing counted the record is never committed, so neither the undo list nor the
    // modified flag changes.
    if (counted.empty())
        return;
    // Every order place is taken before any zone leaves, so that each is a place in the order
    // as it was and the zones go back where they stood.
    for (const auto& [page, zone] : counted)
        record->entries.push_back(MakeUndoEntry(context, page, zone, true));
    if (!CommitZoneUndo(std::move(record), context))
        return;
    // A counted zone 0 removes the global zones of every page at once.
    for (const auto& [page, zone] : counted) {
        zones.RemoveZone(page, zone);
        context.sets->Erase(page, zone);
        // The store drops a removed zone's key; a key left behind must not stay selected.
        if (zones.IsZoneSelected(page, zone))
            zones.SelectZone(page, zone, 1);
    }
    InvalidatePageView(context.pageView);
    RefreshZoneDialogs(context.zones, context.sets);
}

bool SetZoneEnabledWithUndo(int32_t operation, uint16_t page, uint16_t zone, HostPageView view) {
    TrapDocContext context;
    auto record = BeginZoneUndo(operation, view, context, false);
    // A missing zone is neither recorded nor to be changed by the caller.
    if (!record || context.zones->GetZone(page, zone) == nullptr)
        return false;
    record->entries.push_back(MakeUndoEntry(context, page, zone, false));
    return CommitZoneUndo(std::move(record), context);
}

bool SetSelectedZonesEnabled(int32_t operation) {
    TrapDocContext context;
    auto record = BeginZoneUndo(operation, nullptr, context, true);
    if (!record)
        return false;
    // Enabling concerns the disabled zones, disabling the enabled ones.
    const uint16_t changing = operation == UndoEnableTrapZones ? 0 : 1;
    for (const TrapZoneKey key : context.zones->SelectedKeys()) {
        uint16_t page = 0;
        uint16_t zone = 0;
        SplitZoneKey(key, page, zone);
        const TrapZone* z = context.zones->GetZone(page, zone);
        // Example: for UndoEnableTrapZones changing is 0, so only zones with bEnabled 0 are
        // recorded and selected zones already enabled are left out.
        if (z != nullptr && (z->bEnabled != 0) == (changing != 0))
            record->entries.push_back(MakeUndoEntry(context, page, zone, false));
    }
    // When no selected zone would change, nothing goes to the host and the caller is still told it
    // may go on.
    return record->entries.empty() || CommitZoneUndo(std::move(record), context);
}

bool ReorderSelectedZone(int32_t operation) {
    TrapDocContext context;
    auto record = BeginZoneUndo(operation, nullptr, context, false);
    // Reordering works on exactly one selected zone; none or several answer false.
    if (!record || context.zones->GetSelectedCount() != 1)
        return false;
    uint16_t page = 0;
    uint16_t zone = 0;
    // Index 0 is the one selected zone, so this fills page and zone.
    context.zones->GetSelectedZone(0, page, zone);
    record->entries.push_back(MakeUndoEntry(context, page, zone, false));
    return CommitZoneUndo(std::move(record), context);
}
