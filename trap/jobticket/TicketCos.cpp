/*
 * Implements the ticket's Cos helpers. Each read checks the type of both the container and the
 * value, so readers can chain TicketGet and TicketItem through a damaged tree and get the null
 * object, a zero length or no value instead of a host raise on a wrong type.
 */
#include "TicketCos.h"

#include "DecimalText.h"

#include <cmath>

void TicketPut(HostCosObj dict, const char* key, HostCosObj value) {
    HostCosPutDictValue(dict, HostCoreAtomFromString(key), value);
}

HostCosObj TicketReal(HostCosDocument cosDoc, float value) {
    return HostCosMakeReal(cosDoc, HostCosDirect, std::isfinite(value) ? PlainZero(value) : 0.0f);
}

HostCosObj TicketName(HostCosDocument cosDoc, const char* text) {
    return HostCosMakeName(cosDoc, HostCosDirect, text);
}

bool IsCosType(HostCosObj obj, int32_t type) {
    return HostCosGetTypeCode(obj) == type;
}

HostCosObj TicketGet(HostCosObj dict, const char* key, int32_t type) {
    // A null left by an earlier failed lookup stops here, before any host call is made on it.
    if (!IsCosType(dict, HostCosDict))
        return HostCosMakeNull();
    const HostCosObj value = HostCosGetDictValue(dict, HostCoreAtomFromString(key));
    return IsCosType(value, type) ? value : HostCosMakeNull();
}

HostCosObj TicketItem(HostCosObj array, int32_t index, int32_t type) {
    if (!IsCosType(array, HostCosArray))
        return HostCosMakeNull();
    const HostCosObj value = HostCosGetArrayItem(array, index);
    return IsCosType(value, type) ? value : HostCosMakeNull();
}

int32_t TicketLength(HostCosObj array) {
    return IsCosType(array, HostCosArray) ? HostCosGetArrayLength(array) : 0;
}

std::optional<float> TicketNumber(HostCosObj obj) {
    const int32_t type = HostCosGetTypeCode(obj);
    // An integer is read as a real too, so a ticket holding 1 where 1.0 was written still gives
    // 1.0.
    if (type != HostCosReal && type != HostCosInteger)
        return std::nullopt;
    return HostCosReadReal(obj);
}

std::optional<float> TicketNumberAt(HostCosObj dict, const char* key) {
    if (!IsCosType(dict, HostCosDict))
        return std::nullopt;
    return TicketNumber(HostCosGetDictValue(dict, HostCoreAtomFromString(key)));
}

const char* TicketNameAt(HostCosObj dict, const char* key) {
    const HostCosObj name = TicketGet(dict, key, HostCosName);
    return IsCosType(name, HostCosName) ? HostCoreAtomToString(HostCosReadNameAtom(name)) : nullptr;
}
