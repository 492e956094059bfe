/*
 * Collects the default set's fields as doubles in visit order. It then walks the set in the same
 * order, so the index next pairs each field with its own default.
 */
#include "ParamSetInRange.h"

#include "ParamSetFields.h"

#include <type_traits>
#include <vector>

void KeepParamSetInRange(TrapParamSet& set) {
    // The defaults in field order, to walk beside the set's fields.
    TrapParamSet defaults;
    std::vector<double> fallbacks;
    VisitParamSetFields(defaults, [&](const char*, const char*, auto& field, auto) {
        fallbacks.push_back(static_cast<double>(field));
    });
    size_t next = 0;
    VisitParamSetFields(set, [&](const char*, const char*, auto& field, auto range) {
        const double fallback = fallbacks[next++];
        // The negated test also catches NaN, because every comparison with NaN is false.
        if (!(field >= range.minimum && field <= range.maximum))
            field = static_cast<std::remove_reference_t<decltype(field)>>(fallback);
    });
}
