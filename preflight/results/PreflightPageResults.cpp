#include "PreflightPageResults.h"

#include "GuardedHostCall.h"
#include "PageContentGuard.h"
#include "PluginStartup.h"
#include "PreflightAtoms.h"
#include "PreflightHit.h"
#include "PreflightNameScan.h"
#include "PreflightSettings.h"

namespace {

constexpr uint32_t ScanBlock = 16384;

// Feeds the decoded bytes of one content stream to the scan; false when they cannot be read.
bool ScanStream(HostCosObj stream, PreflightNameScan& scan) {
    if (HostCosGetTypeCode(stream) != HostCosStream)
        return true; // the host reads no content from it either
    const HostStream data = HostCosOpenStreamData(stream, HostCosStreamDecoded);
    const bool read = GuardedHostCall(
        [&] {
            char block[ScanBlock];
            for (uint32_t n;
                 !scan.Found() && (n = HostAcroSupportStreamRead(block, 1, ScanBlock, data)) != 0;)
                scan.Feed(block, n);
        },
        [](int32_t) {});
    HostAcroSupportStreamClose(data);
    scan.EndOfStream();
    return read;
}

} // namespace

bool PageMayHoldResults(HostPage page) {
    PreflightNameScan scan("HVPFS");
    bool read = true;
    // What cannot be read here is left to the host's own reading of the content.
    GuardedHostCall(
        [&] {
            const HostCosObj contents =
                HostCosGetDictValue(HostPDModelGetPageDict(page), g_PreflightAtoms.contents);
            if (HostCosGetTypeCode(contents) != HostCosArray) {
                read = ScanStream(contents, scan);
                return;
            }
            for (int32_t i = 0; i < HostCosGetArrayLength(contents) && read && !scan.Found(); ++i)
                read = ScanStream(HostCosGetArrayItem(contents, i), scan);
        },
        [&](int32_t) { read = false; });
    return scan.Found() || !read;
}

HostContent AcquireResultsPage(PageContentGuard& held, HostDocument doc, int index) {
    const HostPage page = held.Page(HostPDModelAcquirePage(doc, index));
    if (!PageMayHoldResults(page))
        return nullptr;
    return held.Content(page, HostPagePDEContentAcquire(page, gExtensionId));
}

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
