// A page dictionary of the job ticket read back into zones and parameter sets.
#include "CosNumbers.h"
#include "JobTicket.h"
#include "JobTicketPages.h"
#include "TicketCos.h"
#include "TrapGeometry.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace {

constexpr int32_t kMaxNumber = std::numeric_limits<uint16_t>::max();

// The eight numbers of an outline (four x, y points); anything else is no outline. The zone
// gets the rectangle that bounds the four points, its corners in the order the zones keep:
// hit tests need ordered edges, and a ticket may list the points in any order.
std::optional<std::array<HostFixed, TrapZoneQuadValues>> ReadQuad(HostCosObj values) {
    if (TicketLength(values) != TrapZoneQuadValues)
        return std::nullopt;
    std::array<HostFixed, TrapZoneQuadValues> points{};
    for (int32_t k = 0; k < TrapZoneQuadValues; ++k) {
        const std::optional<float> value = TicketNumber(HostCosGetArrayItem(values, k));
        if (!value)
            return std::nullopt;
        points[k] = HostAcroSupportFloatToFixed(*value);
    }
    HostFixed left = points[0];
    HostFixed right = points[0];
    HostFixed bottom = points[1];
    HostFixed top = points[1];
    for (int32_t k = 2; k < TrapZoneQuadValues; k += 2) {
        left = std::min(left, points[k]);
        right = std::max(right, points[k]);
        bottom = std::min(bottom, points[k + 1]);
        top = std::max(top, points[k + 1]);
    }
    std::array<HostFixed, TrapZoneQuadValues> quad{};
    RectToQuad(quad.data(), left, top, right, bottom);
    return quad;
}

// Integer value of the key within 0 .. max, or nothing.
std::optional<int32_t> ReadNumberInRange(HostCosObj dict, const char* key, int32_t max) {
    const std::optional<int32_t> number = ReadCosInteger(TicketGet(dict, key, HostCosInteger));
    if (!number || *number < 0 || *number > max)
        return std::nullopt;
    return number;
}

void ReadRegion(HostCosObj region, HostCosObj params, uint16_t page, uint16_t position,
                TicketReading& reading) {
    // A region without a usable number or outline cannot become a zone and is skipped.
    const std::optional<int32_t> number = ReadNumberInRange(region, "HLVN_Index", kMaxNumber);
    if (!number)
        return;
    const auto quad = ReadQuad(TicketGet(region, "TZ", HostCosArray));
    if (!quad)
        return;
    const auto z = static_cast<uint16_t>(*number);
    // The region's number decides which parameter dictionary it has; its "TP" is made to
    // name that one when it names another.
    const CString key = TicketZoneKey(z);
    const char* named = TicketNameAt(region, "TP");
    if (named == nullptr || key != named)
        TicketPut(region, "TP", HostCosMakeName(reading.cosDoc, HostCosDirect, key));
    const HostCosObj zoneParams = TicketGet(params, key, HostCosDict);
    const HostCosObj enabled = TicketGet(zoneParams, "E", HostCosBoolean);

    auto zone = TrapZone::Make(z == 0 ? 1 : 0);
    zone->bEnabled = IsCosType(enabled, HostCosBoolean) ? (HostCosReadBoolean(enabled) ? 1 : 0) : 1;
    std::copy(quad->begin(), quad->end(), zone->quad.get());
    TrapZoneStore& zones = *reading.data.pZones;
    if (z != 0)
        zones.RaiseMaxZoneNumber(page, z);
    else
        zones.SetGlobalZonesAdded(1);
    zones.AddZone(page, z, position, std::move(zone));

    if (z == 0 && reading.globalSetRead)
        return;
    auto set = std::make_unique<TrapParamSet>();
    ReadTrapParamsDict(zoneParams, set.get());
    reading.data.pParamSets->Set(page, z, std::move(set));
    if (z == 0)
        reading.globalSetRead = true;
}

} // namespace

void ReadTicketPage(HostCosObj pageDict, TicketReading& reading) {
    // The page is the one "W" names, not the dictionary's place in the list; a page the
    // document does not have holds no zones that could be shown or saved again.
    const HostCosObj where = TicketGet(pageDict, "W", HostCosArray);
    const std::optional<int32_t> index = ReadCosInteger(TicketItem(where, 0, HostCosInteger));
    if (!index || *index < 0 || *index >= reading.pageCount || *index >= kMaxNumber)
        return;
    const auto page = static_cast<uint16_t>(*index + 1);
    const HostCosObj params = TicketGet(pageDict, "TP", HostCosDict);
    const HostCosObj regions = TicketGet(pageDict, "TR", HostCosArray);
    const int32_t count = std::min(TicketLength(regions), kMaxNumber);
    for (int32_t j = 0; j < count; ++j)
        ReadRegion(TicketItem(regions, j, HostCosDict), params, page, static_cast<uint16_t>(j),
                   reading);
}
