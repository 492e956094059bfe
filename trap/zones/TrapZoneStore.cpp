/*
 * Holds a document's zones in a map of pages to maps of zone numbers, beside a per-page
 * front-to-back order of the rectangular zone numbers, the highest number handed out per page and
 * the set of selected keys. Global zones (number 0) live only in the zone maps. AddZone and
 * RemoveZone keep the zone maps and the orders in step, and a page whose map or order empties is
 * dropped from it. The selected flag in each zone is kept apart from the selection set:
 * SetZoneSelected changes only the flag.
 */
#include "TrapZoneStore.h"

#include <algorithm>

namespace {

// A view whose document cannot be found gives 0 pages.
int32_t PageCountOfView(HostPageView view) {
    const HostDocument doc = HostAcroViewDocViewGetDocument(HostAcroViewPageViewGetDocView(view));
    return doc == nullptr ? 0 : HostPDModelGetPageCount(doc);
}

} // namespace

TrapZoneStore::TrapZoneStore(HostPageView pageView)
    : TrapZoneStore(pageView, PageCountOfView(pageView)) {}

TrapZoneStore::TrapZoneStore(HostPageView pageView, int32_t pageCount)
    : pageView_(pageView), nPages_(pageCount) {}

// Clearing the maps frees every zone through its unique_ptr.
void TrapZoneStore::Destroy() {
    selection_.clear();
    maxZone_.clear();
    order_.clear();
    zones_.clear();
}

void TrapZoneStore::AddZone(uint16_t page, uint16_t zone, uint16_t position,
                            std::unique_ptr<TrapZone> z) {
    // A null zone is ignored and the store is left unchanged.
    if (!z)
        return;
    // A zone stored again under its own key takes the place of the old one, never a second one.
    if (zone != 0)
        RemoveFromOrder(page, zone);
    // Assigning frees any zone already stored under the same key.
    zones_[page][zone] = std::move(z);
    // Global zones take no place in the order and leave the highest number alone.
    if (zone == 0)
        return;
    uint16_t& highest = maxZone_[page];
    highest = std::max(highest, zone);
    std::vector<uint16_t>& order = order_[page];
    // Example: position 5 with an order of two zones appends at index 2; position 0 puts the zone
    // at the front.
    order.insert(order.begin() + std::min<size_t>(position, order.size()), zone);
}

void TrapZoneStore::EraseZone(uint16_t page, uint16_t zone) {
    auto p = zones_.find(page);
    if (p == zones_.end())
        return;
    p->second.erase(zone);
    // A page with no zones left is dropped, so zones_ holds only pages that have one.
    if (p->second.empty())
        zones_.erase(p);
}

void TrapZoneStore::RemoveZone(uint16_t page, uint16_t zone) {
    if (zone != 0) {
        EraseZone(page, zone);
        RemoveFromOrder(page, zone);
        selection_.erase(MakeZoneKey(page, zone));
        return;
    }
    if (!bGlobalZonesAdded_)
        return;
    // Pages are gathered first because EraseZone may erase a page's entry from zones_, which would
    // invalidate the iterator of a loop over zones_.
    std::vector<uint16_t> pages;
    for (const auto& [p, pageZones] : zones_)
        if (pageZones.count(0) != 0)
            pages.push_back(p);
    for (uint16_t p : pages)
        EraseZone(p, 0);
    selection_.erase(0);
    // Clearing the flag lets the global zones be added again.
    bGlobalZonesAdded_ = 0;
}

void TrapZoneStore::RemoveFromOrder(uint16_t page, uint16_t zone) {
    auto o = order_.find(page);
    if (o == order_.end())
        return;
    std::erase(o->second, zone);
    if (o->second.empty())
        order_.erase(o);
}

TrapZone* TrapZoneStore::GetZone(uint16_t page, uint16_t zone) const {
    auto p = zones_.find(page);
    if (p == zones_.end())
        return nullptr;
    auto z = p->second.find(zone);
    return z == p->second.end() ? nullptr : z->second.get();
}

uint16_t TrapZoneStore::IsZoneEnabled(uint16_t page, uint16_t zone) const {
    const TrapZone* z = GetZone(page, zone);
    return z != nullptr ? z->bEnabled : 0;
}

void TrapZoneStore::SetZoneEnabled(uint16_t page, uint16_t zone, uint16_t value) {
    if (TrapZone* z = GetZone(page, zone))
        z->bEnabled = value;
}

uint16_t TrapZoneStore::IsZoneSelected(uint16_t page, uint16_t zone) const {
    const TrapZone* z = GetZone(page, zone);
    return z != nullptr ? z->bSelected : 0;
}

void TrapZoneStore::SetZoneSelected(uint16_t page, uint16_t zone, uint16_t value) {
    if (zone == 0) {
        SetGlobalZonesSelected(value);
    } else if (TrapZone* z = GetZone(page, zone)) {
        z->bSelected = value;
    }
}

void TrapZoneStore::SetGlobalZonesSelected(uint16_t value) {
    for (auto& [page, pageZones] : zones_)
        if (auto z = pageZones.find(0); z != pageZones.end())
            z->second->bSelected = value;
}

void TrapZoneStore::SetGlobalZonesEnabled(uint16_t value) {
    for (auto& [page, pageZones] : zones_)
        if (auto z = pageZones.find(0); z != pageZones.end())
            z->second->bEnabled = value;
}

uint16_t TrapZoneStore::NextZoneNumber(uint16_t page) const {
    const uint16_t highest = GetMaxZoneNumber(page);
    // Example: highest 3 gives 4; a page with nothing handed out has highest 0 and gives 1.
    return highest == UINT16_MAX ? 0 : static_cast<uint16_t>(highest + 1);
}

uint32_t TrapZoneStore::GetZoneCount(uint16_t page) const {
    auto o = order_.find(page);
    // Counts only rectangular zones, since global zones never enter the order.
    return o == order_.end() ? 0 : static_cast<uint32_t>(o->second.size());
}

TrapZone* TrapZoneStore::GetZoneByOrder(uint16_t page, uint32_t index, uint16_t& zone) const {
    auto o = order_.find(page);
    if (o == order_.end() || index >= o->second.size())
        return nullptr;
    zone = o->second[index];
    return GetZone(page, zone);
}

uint32_t TrapZoneStore::GetOrderIndex(uint16_t page, uint16_t zone) const {
    if (zone == 0)
        return 0;
    auto o = order_.find(page);
    if (o == order_.end())
        return 0;
    const auto& order = o->second;
    // A zone missing from the order gets the order's length: with order {5, 2}, zone 9 gives 2.
    return static_cast<uint32_t>(std::find(order.begin(), order.end(), zone) - order.begin());
}

bool TrapZoneStore::CanBringForward(uint16_t page, uint16_t zone) const {
    // The first test holds only for a zone in the order, the second keeps the front zone where it
    // is: with order {5, 2}, zone 2 (index 1) may come forward, zone 5 (index 0) may not.
    return zone != 0 && GetOrderIndex(page, zone) < GetZoneCount(page) &&
           GetOrderIndex(page, zone) > 0;
}

bool TrapZoneStore::CanSendBackward(uint16_t page, uint16_t zone) const {
    // A zone missing from the order has an index equal to the count, so this fails for it too;
    // with order {5, 2} only zone 5 may go back.
    return zone != 0 && GetOrderIndex(page, zone) + 1 < GetZoneCount(page);
}

void TrapZoneStore::SwapInOrder(uint16_t page, uint16_t zone, int step) {
    auto o = order_.find(page);
    if (o == order_.end())
        return;
    auto& order = o->second;
    auto at = std::find(order.begin(), order.end(), zone);
    if (at == order.end())
        return;
    const auto index = at - order.begin();
    const auto other = index + step;
    // A step past either end leaves the order as it was.
    if (other < 0 || other >= static_cast<std::ptrdiff_t>(order.size()))
        return;
    std::swap(order[index], order[other]);
}

void TrapZoneStore::BringForward(uint16_t page, uint16_t zone) {
    // A step of -1 moves the zone toward index 0, the front place.
    SwapInOrder(page, zone, -1);
}

void TrapZoneStore::SendBackward(uint16_t page, uint16_t zone) {
    SwapInOrder(page, zone, +1);
}

uint16_t TrapZoneStore::GetMaxZoneNumber(uint16_t page) const {
    auto m = maxZone_.find(page);
    return m == maxZone_.end() ? 0 : m->second;
}

void TrapZoneStore::RaiseMaxZoneNumber(uint16_t page, uint16_t n) {
    uint16_t& highest = maxZone_[page];
    // The highest number only ever rises, so a lower n changes nothing.
    highest = std::max(highest, n);
}

uint32_t TrapZoneStore::GetTotalZoneCount() const {
    // All global zones together count as one: pages with two and one rectangular zones plus global
    // zones give 4.
    uint32_t total = bGlobalZonesAdded_ ? 1 : 0;
    for (const auto& [page, order] : order_)
        total += static_cast<uint32_t>(order.size());
    return total;
}
