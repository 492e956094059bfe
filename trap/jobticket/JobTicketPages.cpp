#include "JobTicketPages.h"
#include "JobTicket.h"
#include "TicketCos.h"

#include <limits>
#include <vector>

namespace {

struct Region {
    uint16_t number;
    const TrapZone* zone;
};

// The page's rectangular zones in print order, front first, then its global zone when the
// document has global zones. A zone missing from the store is left out rather than written
// with an outline it does not have.
std::vector<Region> PageRegions(const TrapZoneStore& zones, int32_t page) {
    std::vector<Region> regions;
    if (page >= std::numeric_limits<uint16_t>::max())
        return regions;
    const auto pageNumber = static_cast<uint16_t>(page + 1);
    const uint32_t count = zones.GetZoneCount(pageNumber);
    for (uint32_t j = 0; j < count; ++j) {
        uint16_t number = 0;
        const TrapZone* zone = zones.GetZoneByOrder(pageNumber, j, number);
        if (zone != nullptr && zone->quad)
            regions.push_back({number, zone});
    }
    const TrapZone* global = zones.GetZone(pageNumber, 0);
    if (zones.GetGlobalZonesAdded() && global != nullptr && global->quad)
        regions.push_back({0, global});
    return regions;
}

HostCosObj WriteRegion(HostCosDocument cosDoc, const Region& region) {
    const HostCosObj dict = HostCosMakeDict(cosDoc, HostCosIndirect, 3);
    const HostCosObj quad = HostCosMakeArray(cosDoc, HostCosDirect, TrapZoneQuadValues);
    for (int32_t k = 0; k < TrapZoneQuadValues; ++k)
        HostCosPutArrayItem(quad, k,
                            TicketReal(cosDoc, HostAcroSupportFixedToFloat(region.zone->quad[k])));
    TicketPut(dict, "TP", TicketName(cosDoc, TicketZoneKey(region.number)));
    TicketPut(dict, "TZ", quad);
    TicketPut(dict, "HLVN_Index", HostCosMakeInteger(cosDoc, HostCosDirect, region.number));
    return dict;
}

} // namespace

void WriteTicketPage(HostCosDocument cosDoc, const DocTrapData& data, HostCosObj pages,
                     int32_t page, TicketShared& shared) {
    const HostCosObj pageDict = HostCosMakeDict(cosDoc, HostCosIndirect, 6);
    HostCosPutArrayItem(pages, page, pageDict);
    const std::vector<Region> regions = PageRegions(*data.pZones, page);
    const auto n = static_cast<int32_t>(regions.size());
    const HostCosObj params = HostCosMakeDict(cosDoc, HostCosIndirect, n);
    const HostCosObj trapRegions = HostCosMakeArray(cosDoc, HostCosIndirect, n);
    const HostCosObj where = HostCosMakeArray(cosDoc, HostCosDirect, 2);
    HostCosPutArrayItem(where, 0, HostCosMakeInteger(cosDoc, HostCosDirect, page));
    HostCosPutArrayItem(where, 1, HostCosMakeInteger(cosDoc, HostCosDirect, page));
    TicketPut(pageDict, "TP", params);
    TicketPut(pageDict, "TR", trapRegions);
    TicketPut(pageDict, "JTF", shared.fileRef);
    TicketPut(pageDict, "T", shared.colorants);
    TicketPut(pageDict, "W", where);
    TicketPut(pageDict, "Co", shared.control);

    for (int32_t j = 0; j < n; ++j) {
        const Region& region = regions[j];
        HostCosPutArrayItem(trapRegions, j, WriteRegion(cosDoc, region));
        const CString key = TicketZoneKey(region.number);
        // The global zones of all pages share one parameter dictionary, written once.
        if (region.number == 0 && IsCosType(shared.globalParams, HostCosDict)) {
            TicketPut(params, key, shared.globalParams);
            continue;
        }
        const HostCosObj zoneParams = HostCosMakeDict(cosDoc, HostCosIndirect, 25);
        if (region.number == 0)
            shared.globalParams = zoneParams;
        TicketPut(params, key, zoneParams);
        TicketPut(zoneParams, "E",
                  HostCosMakeBoolean(cosDoc, HostCosDirect, region.zone->bEnabled));
        // Every zone is given a set when it is made; one that lacks it is written with the
        // built-in set, so the ticket stays complete.
        const TrapParamSet* set =
            data.pParamSets->Get(static_cast<uint16_t>(page + 1), region.number);
        WriteTrapParamsDict(cosDoc, zoneParams, set != nullptr ? *set : TrapParamSet());
    }
}
