#include "PreflightPageResults.h"

#include "PreflightAtoms.h"
#include "PreflightHit.h"

bool FindPageResults(HostContent content, HostCosObj* results) {
    // A page without elements carries no marker; element 0 of it does not exist.
    if (HostPDFEditReadGetElementCount(content) < 1)
        return false;
    HostElement first = HostPDFEditReadGetElement(content, 0);
    if (HostPDFEditReadGetElementType(first) != PreflightContainer ||
        HostPDFEditReadGetContainerTag(first) != g_PreflightAtoms.pageResults)
        return false;
    if (results) {
        uint16_t isInline = 1;
        *results = HostPDFEditReadGetContainerProperties(first, &isInline);
    }
    return true;
}
