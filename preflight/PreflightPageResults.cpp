#include "PreflightPageResults.h"

#include "PreflightAtoms.h"
#include "PreflightHit.h"
#include "PreflightSettings.h"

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

void ShowPreflightResultsUnreadable() {
    HostAcroViewAlertNote(PreflightChoose("Failed to get preflight result information!",
                                          // 获取预飞信息失败!
                                          "\xBB\xF1\xC8\xA1\xD4\xA4\xB7\xC9\xD0\xC5\xCF\xA2"
                                          "\xCA\xA7\xB0\xDC!"));
}
