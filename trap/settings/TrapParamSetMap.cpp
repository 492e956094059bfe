/*
 * Keeps parameter sets in a two-level map, page then zone, which owns each set. Set, Get and Erase
 * all fold zone 0 onto page 0, so the global zones share one entry.
 */
#include "TrapParamSetMap.h"

void TrapParamSetMap::Set(uint16_t page, uint16_t zone, std::unique_ptr<TrapParamSet> set) {
    // Example: Set(5, 0, s) stores s under page 0, zone 0, where Get(9, 0) then finds it.
    if (zone == 0)
        page = 0;
    sets_[page][zone] = std::move(set);
}

TrapParamSet* TrapParamSetMap::Get(uint16_t page, uint16_t zone) const {
    if (zone == 0)
        page = 0;
    auto p = sets_.find(page);
    if (p == sets_.end())
        return nullptr;
    auto s = p->second.find(zone);
    return s == p->second.end() ? nullptr : s->second.get();
}

void TrapParamSetMap::Erase(uint16_t page, uint16_t zone) {
    // Zone 0 lives only under page 0, so this drops all of page 0: the shared set and any
    // rectangular zone stored there.
    if (zone == 0) {
        sets_.erase(0);
        return;
    }
    auto p = sets_.find(page);
    if (p == sets_.end())
        return;
    p->second.erase(zone);
    if (p->second.empty())
        sets_.erase(p);
}
