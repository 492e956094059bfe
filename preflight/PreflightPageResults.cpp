#include "PreflightPageResults.h"

#include "GuardedHostCall.h"
#include "PreflightAtoms.h"
#include "PreflightHit.h"
#include "PreflightSettings.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

constexpr uint32_t ScanBlock = 16384;

// The decoded bytes of one content stream name the marker's tag, or hold a '#' (a name written
// with escapes could be the tag).
bool StreamMayNameTag(HostCosObj stream) {
    if (HostCosGetTypeCode(stream) != HostCosStream)
        return false; // the host reads no content from it either
    constexpr std::string_view tag = "HVPFS";
    const HostStream data = HostCosOpenStreamData(stream, HostCosStreamDecoded);
    bool named = false;
    const bool read = GuardedHostCall(
        [&] {
            char block[ScanBlock + tag.size()];
            size_t carry = 0;
            for (uint32_t n; !named && (n = HostAcroSupportStreamRead(block + carry, 1, ScanBlock,
                                                                      data)) != 0;) {
                const std::string_view seen(block, carry + n);
                named = seen.find(tag) != seen.npos || seen.find('#') != seen.npos;
                // A tag cut by the end of the block is found with the next one.
                carry = std::min(seen.size(), tag.size() - 1);
                std::memmove(block, block + seen.size() - carry, carry);
            }
        },
        [](int32_t) {});
    HostAcroSupportStreamClose(data);
    return named || !read;
}

} // namespace

bool PageMayHoldResults(HostPage page) {
    bool may = true;
    // What cannot be read here is left to the host's own reading of the content.
    GuardedHostCall(
        [&] {
            const HostCosObj contents =
                HostCosGetDictValue(HostPDModelGetPageDict(page), g_PreflightAtoms.contents);
            if (HostCosGetTypeCode(contents) != HostCosArray) {
                may = StreamMayNameTag(contents);
                return;
            }
            may = false;
            for (int32_t i = 0; i < HostCosGetArrayLength(contents) && !may; ++i)
                may = StreamMayNameTag(HostCosGetArrayItem(contents, i));
        },
        [&](int32_t) { may = true; });
    return may;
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
