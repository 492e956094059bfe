// The selection of a zone store: a set of zone keys, with each zone's flag kept equal to the
// presence of its key (key 0 stands for every global zone at once).
#include "TrapZoneStore.h"

void TrapZoneStore::MarkSelected(TrapZoneKey key, uint16_t value) {
    uint16_t page = 0;
    uint16_t zone = 0;
    SplitZoneKey(key, page, zone);
    SetZoneSelected(page, zone, value);
}

void TrapZoneStore::SelectZone(uint16_t page, uint16_t zone, uint16_t add) {
    const TrapZoneKey key = MakeZoneKey(page, zone);
    if (add && selection_.count(key) != 0) {
        selection_.erase(key);
        MarkSelected(key, 0);
        return;
    }
    if (!add)
        ClearSelection();
    // Only a zone that exists can be selected: a key without a zone would be counted and
    // handed out as selected.
    if (GetZone(page, zone) == nullptr)
        return;
    selection_.insert(key);
    MarkSelected(key, 1);
}

void TrapZoneStore::ClearSelection() {
    for (TrapZoneKey key : selection_)
        MarkSelected(key, 0);
    selection_.clear();
}

TrapZone* TrapZoneStore::GetSelectedZone(uint32_t n, uint16_t& page, uint16_t& zone) const {
    if (n >= selection_.size())
        return nullptr;
    auto key = selection_.begin();
    std::advance(key, n);
    SplitZoneKey(*key, page, zone);
    return GetZone(page, zone);
}
