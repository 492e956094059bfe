// Register, init and unload of Tarnwick, and the callbacks they hand to the host.
#include "DefaultInkFile.h"
#include "GlobalParamsFile.h"
#include "HideDialogsAroundHostEntry.h"
#include "NotificationList.h"
#include "PluginStartup.h"
#include "TrapDocNotifications.h"
#include "TrapPageViewProcs.h"
#include "TrapPlugin.h"
#include "TrapSettingsCommands.h"
#include "TrapTools.h"
#include "TrapUi.h"

#include "host/HostNotifications.h"

namespace {

// In registration order; each registration has a callback of its own, kept until the process
// ends so the unregistration can name it.
NotificationRegistration g_DocNotifications[] = {
    {HostNotifyDocClosing, OnTrapDocWillClose, nullptr},
    {HostNotifyDocOpened, OnTrapDocDidOpen, nullptr},
    {HostNotifyDocWillSaveA, OnTrapDocWillSave, nullptr},
    {HostNotifyDocWillSaveB, OnTrapDocWillSave, nullptr},
    {HostNotifyActiveDocChanged, OnTrapActiveDocChanged, nullptr},
};

HostCallback g_cbDrawPageView = nullptr;
HostCallback g_cbAdjustCursor = nullptr;
HostCallback g_cbPageViewClick = nullptr;
HostCallback g_cbPageViewKeyDown = nullptr;

void DestroyCallback(HostCallback& callback) {
    HostCoreDestroyCallback(callback);
    callback = nullptr;
}

} // namespace

HostBool TrapPluginRegister(void) {
    RegisterNotificationList(g_DocNotifications);
    ReplaceHostDocEntry47();
    return 1;
}

HostBool TrapPluginInit(void) {
    g_cbDrawPageView = HostCoreCreateCallback(gExtensionId, HostProcOf(TrapDrawPageView));
    g_cbAdjustCursor = HostCoreCreateCallback(gExtensionId, HostProcOf(TrapAdjustCursor));
    g_cbPageViewClick = HostCoreCreateCallback(gExtensionId, HostProcOf(TrapPageViewClick));
    g_cbPageViewKeyDown = HostCoreCreateCallback(gExtensionId, HostProcOf(TrapPageViewKeyDown));
    HostAcroViewRegisterPageViewDrawing(g_cbDrawPageView, nullptr);
    HostAcroViewRegisterPageViewAdjustCursor(g_cbAdjustCursor, nullptr);
    HostAcroViewRegisterPageViewClicks(g_cbPageViewClick, nullptr);
    HostAcroViewRegisterPageViewKeyDown(g_cbPageViewKeyDown, nullptr);

    ReadGlobalParams(g_TrapPrefs, g_ShowParamSet);
    WriteDefaultInkFile();
    RegisterTrapSettingsDlgOpener();
    TrapInstallUi();
    return 1;
}

HostBool TrapPluginUnload(void) {
    // A zone tool left active would keep the host calling through the callbacks destroyed
    // below (its deactivation, clicks, cursor).
    HandBackActiveTrapTool();
    HostAcroViewUnregisterPageViewDrawing(g_cbDrawPageView);
    DestroyCallback(g_cbDrawPageView);
    HostAcroViewUnregisterPageViewAdjustCursor(g_cbAdjustCursor, nullptr);
    DestroyCallback(g_cbAdjustCursor);
    HostAcroViewUnregisterPageViewClicks(g_cbPageViewClick, nullptr);
    DestroyCallback(g_cbPageViewClick);
    HostAcroViewUnregisterPageViewKeyDown(g_cbPageViewKeyDown, nullptr);
    DestroyCallback(g_cbPageViewKeyDown);

    TrapUninstallUi();
    UnregisterTrapSettingsDlgOpener();
    // The notification callbacks are not destroyed: documents still open keep their data, and
    // the host may hold the handles until it ends.
    UnregisterNotificationList(g_DocNotifications);

    WriteGlobalParams(g_TrapPrefs, g_ShowParamSet);
    return 1;
}
