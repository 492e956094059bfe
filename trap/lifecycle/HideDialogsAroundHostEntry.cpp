#include "HideDialogsAroundHostEntry.h"

#include "GuardedHostCall.h"
#include "PluginStartup.h"
#include "TrapZoneDialogs.h"

HostCallback g_cbHideDialogsAroundHostEntry = nullptr;

namespace {

HostTable AcroViewTable() {
    return HostTables.acroView.table;
}

} // namespace

// The replacement is made once per process: it stays in place after unload, so a plug-in
// loaded again finds its callback and leaves the host's table alone.
void ReplaceHostDocEntry47() {
    if (g_cbHideDialogsAroundHostEntry != nullptr)
        return;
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
