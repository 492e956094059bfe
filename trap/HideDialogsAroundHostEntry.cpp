#include "HideDialogsAroundHostEntry.h"

#include "GuardedHostCall.h"
#include "PluginStartup.h"
#include "TrapZoneDialogs.h"

HostCallback g_cbHideDialogsAroundHostEntry = nullptr;

namespace {

HostTable AcroViewTable() {
    return HostTables.acroView.table;
}

// Whether the host still runs our replacement for entry 47; a host that never saw it (or
// dropped it) refuses to name what it replaced.
bool ReplacementInPlace() {
    if (g_cbHideDialogsAroundHostEntry == nullptr)
        return false;
    return GuardedHostCall(
        [] {
            HostAcroSupportGetReplacedEntry(AcroViewTable(), HostAcroViewDocEntry47Selector,
                                            g_cbHideDialogsAroundHostEntry);
        },
        [](int32_t) {});
}

} // namespace

void ReplaceHostDocEntry47() {
    if (ReplacementInPlace())
        return;
    if (g_cbHideDialogsAroundHostEntry == nullptr)
        g_cbHideDialogsAroundHostEntry =
            HostCoreCreateCallback(gExtensionId, HostProcOf(HideDialogsAroundHostEntry));
    HostAcroSupportReplaceEntry(AcroViewTable(), HostAcroViewDocEntry47Selector,
                                g_cbHideDialogsAroundHostEntry, gExtensionId, 1);
}

uint16_t HideDialogsAroundHostEntry(HostDocView view, uint16_t flag) {
    if (view == nullptr)
        return 1;
    uint16_t result = 1;
    if (flag == 0)
        HideZoneDialogs();
    const bool completed = GuardedHostCall(
        [&] {
            const auto previous = HostProcAs<HostDocEntry47Proc>(HostAcroSupportGetReplacedEntry(
                AcroViewTable(), HostAcroViewDocEntry47Selector, g_cbHideDialogsAroundHostEntry));
            result = previous(view, flag);
        },
        [](int32_t) {});
    // The host's entry did not finish: the view was not closed, and the caller must hear so.
    if (!completed)
        result = 0;
    if (result == 0 && flag == 0)
        ShowZoneDialogs();
    return result;
}
