// Spot ink densities worked out from their CMYK equivalents: each process tint contributes the
// density of that tint of the process ink, and the contributions add up.
#include "InkSet.h"

#include <algorithm>
#include <cmath>

float TintDensity(float t, float d) {
    // A tint outside 0 .. 1 (a tint transform may give one) would take the logarithm of a
    // negative number; it counts as the nearest tint that exists.
    const long double tint = std::clamp(t, 0.0f, 1.0f);
    const long double solid = static_cast<long double>(d) * -0.6;
    const long double reflected = 1.0L - (1.0L - std::pow(10.0L, solid)) * tint;
    return static_cast<float>(-1.7 * std::log10(reflected));
}

void InkSet::ComputeSpotDensities() {
    std::map<HostAtom, float> process;
    for (const auto& ink : inks)
        if (!IsSpotInk(ink->atom))
            process[ink->atom] = ink->fDensity;
    // A process ink the set lacks counts with density 0, so its term is 0.
    auto densityOf = [&](const char* name) {
        auto found = process.find(HostCoreAtomFromString(name));
        return found == process.end() ? 0.0f : found->second;
    };
    const float cyan = densityOf("Cyan");
    const float magenta = densityOf("Magenta");
    const float yellow = densityOf("Yellow");
    const float black = densityOf("Black");
    for (const auto& ink : inks) {
        if (!IsSpotInk(ink->atom))
            continue;
        ink->fDensity = TintDensity(ink->fCyan, cyan);
        ink->fDensity = ink->fDensity + TintDensity(ink->fMagenta, magenta);
        ink->fDensity = ink->fDensity + TintDensity(ink->fYellow, yellow);
        ink->fDensity = ink->fDensity + TintDensity(ink->fBlack, black);
    }
}
