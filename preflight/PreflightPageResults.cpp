#include "PreflightPageResults.h"

#include "GuardedHostCall.h"
#include "PreflightAtoms.h"
#include "PreflightHit.h"
#include "PreflightSettings.h"

HostElement FirstPageElement(HostContent content) {
    // The count would have the host read the whole page; element 0 costs its start.
    HostElement first = nullptr;
    if (GuardedHostCall([&] { first = HostPDFEditReadGetElement(content, 0); }, [](int32_t) {}))
        return first;
    // Refused: a page without elements, or a host error, which the second asking raises.
    if (HostPDFEditReadGetElementCount(content) < 1)
        return nullptr;
    return HostPDFEditReadGetElement(content, 0);
}

bool FindPageResults(HostContent content, HostCosObj* results) {
    // A page without elements carries no marker.
    HostElement first = FirstPageElement(content);
    if (first == nullptr)
        return false;
    if (HostPDFEditReadGetElementType(first) != HostElementContainer ||
        HostPDFEditReadGetContainerTag(first) != g_PreflightAtoms.pageResults)
        return false;
    if (results) {
        uint16_t isInline = 1;
        *results = HostPDFEditReadGetContainerProperties(first, &isInline);
    }
    return true;
}

void ShowPreflightResultsUnreadable() {
    HostAcroViewAlertNote(PreflightChoose("Failed to get preflight result information!",
                                          // 获取预飞信息失败!
                                          "\xBB\xF1\xC8\xA1\xD4\xA4\xB7\xC9\xD0\xC5\xCF\xA2"
                                          "\xCA\xA7\xB0\xDC!"));
}
