// The parameter set of each zone of a document. The global zones of all pages share one set,
// kept under page 0, zone 0; a rectangular zone has its own under (page, zone).
#pragma once

#include "TrapParamSet.h"

#include <map>
#include <memory>

class TrapParamSetMap {
public:
    TrapParamSetMap() = default;
    TrapParamSetMap(const TrapParamSetMap&) = delete;
    TrapParamSetMap& operator=(const TrapParamSetMap&) = delete;

    // Takes the set; zone 0 stores it as the shared set of the global zones. A set stored
    // there before is freed.
    void Set(uint16_t page, uint16_t zone, std::unique_ptr<TrapParamSet> set);
    // Zone 0 answers the shared set whatever the page.
    TrapParamSet* Get(uint16_t page, uint16_t zone) const;
    // Frees the set and drops the page when it is emptied; absent entries are ignored.
    void Erase(uint16_t page, uint16_t zone);
    void Clear() { sets_.clear(); }

private:
    std::map<uint16_t, std::map<uint16_t, std::unique_ptr<TrapParamSet>>> sets_;
};
