#include "CosNumbers.h"

namespace {

// -2^31 and 2^31, which a float holds exactly.
constexpr float kLowest = -2147483648.0f;
constexpr float kBeyond = 2147483648.0f;

} // namespace

std::optional<int32_t> ReadCosInteger(HostCosObj obj) {
    if (HostCosGetTypeCode(obj) != HostCosInteger)
        return std::nullopt;
    // Strictly inside: a float at either end may stand for an integer just beyond it.
    const float approximate = HostCosReadReal(obj);
    if (!(approximate > kLowest && approximate < kBeyond))
        return std::nullopt;
    return HostCosReadInteger(obj);
}

std::optional<double> ReadCosNumber(HostCosObj obj) {
    switch (HostCosGetTypeCode(obj)) {
    case HostCosInteger:
        if (const std::optional<int32_t> value = ReadCosInteger(obj))
            return *value;
        return std::nullopt;
    case HostCosReal: {
        const float value = HostCosReadReal(obj);
        if (!(value >= kLowest && value < kBeyond))
            return std::nullopt;
        return value;
    }
    default:
        return std::nullopt;
    }
}
