/*
 * Decides whether one content container marks an object for a given check. The container must
 * carry the object-marker tag, and its property dictionary must hold an array under the category's
 * key that contains the check number. Host errors are caught and reported, so the function returns
 * false rather than raising.
 */
#include "PreflightHit.h"

#include "CosNumbers.h"
#include "GuardedHostCall.h"
#include "PreflightAtoms.h"

bool MatchHitContainer(HostElement container, int category, int check) {
    // Out-of-range categories are refused before CategoryAtoms is indexed.
    if (category < 0 || category > 20)
        return false;
    bool matched = false;
    GuardedHostCall(
        [&] {
            if (HostPDFEditReadGetContainerTag(container) != g_PreflightAtoms.objectMarker)
                return;
            uint16_t isInline = 1;
            HostCosObj properties = HostPDFEditReadGetContainerProperties(container, &isInline);
            if (HostCosGetTypeCode(properties) != HostCosDict)
                return;
            HostCosObj checks = HostCosGetDictValue(properties, CategoryAtoms[category]);
            if (HostCosGetTypeCode(checks) != HostCosArray)
                return;
            const int32_t count = HostCosGetArrayLength(checks);
            for (int32_t i = 0; i < count && !matched; ++i) {
                const std::optional<int32_t> item = ReadCosInteger(HostCosGetArrayItem(checks, i));
                if (!item) {
                    // A non-integer item is reported on its own and the search goes on with the
                    // next item.
                    HostAcroViewAlertNote("Wrong preflight information in content!");
                    continue;
                }
                matched = *item == check;
            }
        },
        [](int32_t) { HostAcroViewAlertNote("Failed to get container information!"); });
    return matched;
}
