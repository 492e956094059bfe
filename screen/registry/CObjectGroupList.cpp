/*
 * Keeps named group and object entries in a vector, with a parallel vector of ids that only grow,
 * so vecIds stays sorted and PositionOf can binary-search it. mapNames maps a name to its ids, and
 * mapHolders maps an object path to (id, count) pairs sorted by id. Lookups by name or path
 * therefore go through an id to a position. Each change unindexes an entry before altering it and
 * indexes it again afterwards. While a RemovalBatch lives, per-entry colorant tallies are built on
 * first use and kept current, so removals avoid rescanning objects; the last batch to end drops
 * them.
 */
#include "CObjectGroupList.h"

#include "ObjectColorants.h"

#include <algorithm>
#include <cstdio>

CObjectGroupList::CObjectGroupList(HostDocView view)
    : hAVDoc(view), nPageCount(HostPDModelGetPageCount(HostAcroViewDocViewGetDocument(view))) {}

CObjectGroupList::~CObjectGroupList() {
    Clear();
}

int32_t CObjectGroupList::NextSerial() {
    // Post-increment: the first call answers the starting value.
    return nNextSerial++;
}

size_t CObjectGroupList::PositionOf(uint64_t id) const {
    const auto found = std::lower_bound(vecIds.begin(), vecIds.end(), id);
    // A missing id answers size(), one past the last entry.
    return found != vecIds.end() && *found == id ? static_cast<size_t>(found - vecIds.begin())
                                                 : vecIds.size();
}

ObjectGroupEntry* CObjectGroupList::FindEntry(const std::string& name) {
    auto found = mapNames.find(name);
    // A name can end up with several ids after a rename; the smallest, that of the earliest added
    // entry, wins.
    return found == mapNames.end() ? nullptr : &vecEntries[PositionOf(found->second.front())];
}

uint64_t CObjectGroupList::IdOf(const ObjectGroupEntry& entry) const {
    // The entry must live in vecEntries; its offset there is also its position in vecIds.
    return vecIds[static_cast<size_t>(&entry - vecEntries.data())];
}

ObjectGroupEntry* CObjectGroupList::FindEntryByPath(const ObjectPath& path) {
    auto found = mapHolders.find(path);
    // Among the entries holding the path, the one with the smallest id is returned.
    return found == mapHolders.end() ? nullptr
                                     : &vecEntries[PositionOf(found->second.front().first)];
}

// Ids only grow, and an entry keeps its place: a new id goes at the end of its list, a renamed
// entry's id where its place in the list puts it.
void CObjectGroupList::IndexName(const std::string& name, uint64_t id) {
    std::vector<uint64_t>& ids = mapNames[name];
    // Inserting at the lower bound keeps each name's ids sorted, which front() in FindEntry relies
    // on.
    ids.insert(std::lower_bound(ids.begin(), ids.end(), id), id);
}

void CObjectGroupList::UnindexName(const std::string& name, uint64_t id) {
    auto found = mapNames.find(name);
    if (found == mapNames.end())
        return;
    std::erase(found->second, id);
    if (found->second.empty())
        mapNames.erase(found);
}

// Counts how often an entry lists a path: an entry listing a path twice holds {id, 2}, and one
// unindex leaves {id, 1}.
void CObjectGroupList::IndexPath(const ObjectPath& path, uint64_t id) {
    std::vector<PathHolder>& holders = mapHolders[path];
    // A zero count sorts first among pairs with the same id, so the lower bound lands on this id's
    // pair if there is one.
    auto at = std::lower_bound(holders.begin(), holders.end(), PathHolder{id, 0});
    if (at != holders.end() && at->first == id)
        ++at->second;
    else
        holders.insert(at, {id, 1});
}

void CObjectGroupList::UnindexPath(const ObjectPath& path, uint64_t id) {
    auto found = mapHolders.find(path);
    if (found == mapHolders.end())
        return;
    std::vector<PathHolder>& holders = found->second;
    auto at = std::lower_bound(holders.begin(), holders.end(), PathHolder{id, 0});
    if (at == holders.end() || at->first != id)
        return;
    // The pair goes at count zero, and the path's key goes once no entry holds it.
    if (--at->second == 0)
        holders.erase(at);
    if (holders.empty())
        mapHolders.erase(found);
}

void CObjectGroupList::IndexPaths(const ObjectGroupEntry& entry, uint64_t id) {
    for (const ObjectPath& path : entry.vecObjectPaths)
        IndexPath(path, id);
}

void CObjectGroupList::UnindexPaths(const ObjectGroupEntry& entry, uint64_t id) {
    for (const ObjectPath& path : entry.vecObjectPaths)
        UnindexPath(path, id);
}

void CObjectGroupList::MakeUniqueName(const char* pattern, std::string& out, int32_t start) const {
    // Tries numbers upward from start: with Group1 and Group2 taken and start 1, the answer is
    // Group3.
    for (int32_t number = start;; ++number) {
        char candidate[32];
        std::snprintf(candidate, sizeof candidate, pattern, number);
        if (mapNames.count(candidate) == 0) {
            out = candidate;
            return;
        }
    }
}

void CObjectGroupList::MakeGroupName(std::string& out, int32_t start) const {
    MakeUniqueName("Group%d", out, start);
}

void CObjectGroupList::MakeObjectName(std::string& out, int32_t start) const {
    MakeUniqueName("Object%d", out, start);
}

void CObjectGroupList::AddEntry(const ObjectGroupEntry& entry) {
    // A taken name is ignored; otherwise the entry is copied in under a fresh id.
    if (FindEntry(entry.strName) != nullptr)
        return;
    const uint64_t id = nNextId++;
    vecEntries.push_back(entry);
    vecIds.push_back(id);
    IndexName(entry.strName, id);
    IndexPaths(entry, id);
}

void CObjectGroupList::AddObject(const std::string& name, const ObjectPath& path) {
    ObjectGroupEntry* entry = FindEntry(name);
    if (entry == nullptr)
        return;
    const uint64_t id = IdOf(*entry);
    // The holder search compares ids only, so an entry never gets the same path twice through this
    // call.
    auto holders = mapHolders.find(path);
    if (holders != mapHolders.end() &&
        std::binary_search(
            holders->second.begin(), holders->second.end(), PathHolder{id, 0},
            [](const PathHolder& a, const PathHolder& b) { return a.first < b.first; }))
        return;
    entry->vecObjectPaths.push_back(path);
    IndexPath(path, id);
    // Tallies exist only inside a batch, where a new object's colorants must be counted as well.
    auto tally = mapTallies.find(id);
    if (tally != mapTallies.end())
        CountColorants(tally->second, path, 1);
}

void CObjectGroupList::CountColorants(ColorantTally& tally, const ObjectPath& path,
                                      int32_t step) const {
    ColorantList colorants;
    CollectElementColorants(hAVDoc, path, colorants);
    for (const std::string& colorant : colorants)
        tally[colorant] += step;
}

CObjectGroupList::ColorantTally* CObjectGroupList::TallyOf(uint64_t id,
                                                           const ObjectGroupEntry& entry) {
    // Outside any batch no tally is kept, and callers fall back to scanning objects.
    if (nBatches == 0)
        return nullptr;
    auto found = mapTallies.find(id);
    if (found != mapTallies.end())
        return &found->second;
    ColorantTally& tally = mapTallies[id];
    for (const ObjectPath& path : entry.vecObjectPaths)
        CountColorants(tally, path, 1);
    return &tally;
}

void CObjectGroupList::RemoveObject(const std::string& name, const ObjectPath& path) {
    ObjectGroupEntry* entry = FindEntry(name);
    if (entry == nullptr)
        return;
    const uint64_t id = IdOf(*entry);
    auto held = std::find_if(entry->vecObjectPaths.begin(), entry->vecObjectPaths.end(),
                             [&](const ObjectPath& p) { return ObjectPathsEqual(p, path); });
    if (held == entry->vecObjectPaths.end())
        return;
    // The tally is fetched before the erase, so one built now counts the removed object and the
    // decrement below balances it.
    ColorantTally* tally = TallyOf(id, *entry);
    ColorantList colorants;
    CollectElementColorants(hAVDoc, *held, colorants);
    entry->vecObjectPaths.erase(held);
    UnindexPath(path, id);
    if (tally != nullptr)
        for (const std::string& colorant : colorants)
            --(*tally)[colorant];
    // Example: two objects both use a spot colorant, so its tally is 2. Removing one leaves 1 and
    // its row stays; removing the other leaves 0 and, unless the mode supplies that colorant, its
    // separation row is erased.
    for (const std::string& colorant : colorants) {
        // A separation of the colour mode counts as used by every object.
        const bool used = tally != nullptr
                              ? (*tally)[colorant] > 0 || (!entry->vecObjectPaths.empty() &&
                                                           IsColorantValidForMode(hAVDoc, colorant))
                              : std::any_of(entry->vecObjectPaths.begin(),
                                            entry->vecObjectPaths.end(), [&](const ObjectPath& p) {
                                                return ObjectUsesColorant(hAVDoc, colorant, p);
                                            });
        if (used)
            continue;
        std::erase_if(entry->vecSeparations,
                      [&](const SeparationScreen& row) { return row.strColorName == colorant; });
    }
}

void CObjectGroupList::SetEntry(const std::string& oldName, const ObjectGroupEntry& entry) {
    ObjectGroupEntry* found = FindEntry(oldName);
    if (found == nullptr)
        return;
    // A full replace that may rename: the entry keeps its id and place, and its tally is dropped
    // because the paths may change.
    const uint64_t id = IdOf(*found);
    UnindexName(found->strName, id);
    UnindexPaths(*found, id);
    mapTallies.erase(id);
    *found = entry;
    IndexName(found->strName, id);
    IndexPaths(*found, id);
}

void CObjectGroupList::UpdateEntry(const ObjectGroupEntry& entry) {
    ObjectGroupEntry* found = FindEntry(entry.strName);
    if (found == nullptr)
        return;
    // The name stays; every other field is copied, and the paths are reindexed.
    const uint64_t id = IdOf(*found);
    UnindexPaths(*found, id);
    mapTallies.erase(id);
    found->strCalibrationCurve = entry.strCalibrationCurve;
    found->strToneCurve = entry.strToneCurve;
    found->strIntendedPressCurve = entry.strIntendedPressCurve;
    found->strActualPressCurve = entry.strActualPressCurve;
    found->bIsGroup = entry.bIsGroup;
    found->bIsSpotUseDefault = entry.bIsSpotUseDefault;
    found->vecObjectPaths = entry.vecObjectPaths;
    found->vecSeparations = entry.vecSeparations;
    IndexPaths(*found, id);
}

void CObjectGroupList::RemoveEntry(const std::string& name) {
    ObjectGroupEntry* found = FindEntry(name);
    if (found == nullptr)
        return;
    // The same position is erased from both vectors so they stay parallel. Pointers into
    // vecEntries are stale afterwards.
    const size_t position = static_cast<size_t>(found - vecEntries.data());
    const uint64_t id = vecIds[position];
    UnindexName(name, id);
    UnindexPaths(*found, id);
    mapTallies.erase(id);
    vecEntries.erase(vecEntries.begin() + static_cast<std::ptrdiff_t>(position));
    vecIds.erase(vecIds.begin() + static_cast<std::ptrdiff_t>(position));
}

// Keeps the vectors' capacity, unlike Clear. Neither resets the id or serial counters.
void CObjectGroupList::RemoveAllEntries() {
    vecEntries.clear();
    vecIds.clear();
    mapNames.clear();
    mapHolders.clear();
    mapTallies.clear();
}

void CObjectGroupList::Clear() {
    std::vector<ObjectGroupEntry>().swap(vecEntries);
    std::vector<uint64_t>().swap(vecIds);
    mapNames.clear();
    mapHolders.clear();
    mapTallies.clear();
}

CObjectGroupList::RemovalBatch::RemovalBatch(CObjectGroupList& list) : list_(list) {
    // Batches nest through a count; tallies live until the outermost one ends.
    ++list_.nBatches;
}

CObjectGroupList::RemovalBatch::~RemovalBatch() {
    if (--list_.nBatches == 0)
        list_.mapTallies.clear();
}
