/*
 * Builds the plug-in's menu entries and toolbar buttons. These are a top menu found or made on the
 * menubar, a submenu holding the positioning and settings items, an about item in the extensions
 * menu, and a separator, positioning and settings group on the toolbar. Each execute and enable
 * procedure, except the marked one, is wrapped as a host callback with gExtensionId. Titles pass
 * through PreflightChoose, so the language is fixed at the moment these run.
 */
#include "PreflightMenus.h"

#include "PluginStartup.h"
#include "PreflightCommands.h"
#include "PreflightResourceIds.h"
#include "PreflightSettings.h"

#include <afxwin.h>

namespace {

// Client data handed with the positioning procedures; the procedures do not read it.
void* const PositioningData = reinterpret_cast<void*>(8);

// The host makes the callback from the procedure together with this extension's id.
HostCallback Wrapped(HostCallback proc) {
    return HostCoreCreateCallback(gExtensionId, proc);
}

// Every item is made with the same zero and null arguments; only title, name and submenu vary.
HostMenuItem NewItem(const char* title, const char* name, HostMenu submenu) {
    return HostAcroViewMenuItemNew(title, name, submenu, 0, 0, 0, nullptr, gExtensionId);
}

HostMenuItem NewCommandItem(const char* title, const char* name, HostExecuteProc execute,
                            void* data, HostComputeEnabledProc enabled) {
    // The enable procedure is optional: the about item passes none, so only its execute procedure
    // is set.
    HostMenuItem item = NewItem(title, name, nullptr);
    HostAcroViewMenuItemSetExecuteProc(item, Wrapped(HostProcOf(execute)), data);
    if (enabled)
        HostAcroViewMenuItemSetComputeEnabledProc(item, Wrapped(HostProcOf(enabled)), data);
    return item;
}

// A toolbar bitmap from the plug-in's own resources, or none.
HBITMAP ToolbarBitmap(UINT id) {
    // The plug-in module's own resource handle is read, so the bitmap comes from the plug-in's
    // resources whatever module state is active.
    return ::LoadBitmapA(AfxGetStaticModuleState()->m_hCurrentResourceHandle, MAKEINTRESOURCEA(id));
}

HostToolButton NewButton(const char* name, UINT bitmap, bool separator) {
    // A separator gets no bitmap and the separator flag, so its bitmap id is ignored and callers
    // pass 0.
    return HostAcroViewToolButtonNew(HostCoreAtomFromString(name),
                                     separator ? nullptr : ToolbarBitmap(bitmap), 1,
                                     separator ? 1 : 0);
}

} // namespace

void InstallPreflightMenus() {
    HostMenubar menubar = HostAcroViewGetMenubar();
    if (menubar) {
        // The top menu is shared by name: an existing one is reused, and only when it is absent is
        // one made and added to the menubar.
        HostMenu top = HostAcroViewMenubarAcquireMenu(menubar, "HLVN:Halvorn Plug-Ins");
        if (!top) {
            // 瀚沃插件
            top = HostAcroViewMenuNew(PreflightChoose("Halvorn Plug-Ins", "\xE5\xAB\xCE\xD6\xB2\xE5"
                                                                          "\xBC\xFE"),
                                      "HLVN:Halvorn Plug-Ins", gExtensionId);
            HostAcroViewMenubarAddMenu(menubar, top, 8);
        }
        // The submenu and the item that opens it share one name, which the toolbar's positioning
        // button also uses.
        HostMenu submenu = HostAcroViewMenuNew("&Tarvospect", "ADBE:Tarvospect", gExtensionId);
        // 澜舟预飞定位
        HostMenuItem opener =
            NewItem(PreflightChoose("Stelvar Preflight",
                                    "\xC0\xBD\xD6\xDB\xD4\xA4\xB7\xC9\xB6\xA8\xCE\xBB"),
                    "ADBE:Tarvospect", submenu);
        // The opener goes into the top menu before the submenu is filled. The positioning item
        // below passes PositioningData to both its procedures and is enabled only while the front
        // document has a results dialog. The settings item is always enabled.
        HostAcroViewMenuAddItem(top, opener, HostMenuAppend);
        // 定位...
        HostAcroViewMenuAddItem(
            submenu,
            NewCommandItem(PreflightChoose("Positioning...", "\xB6\xA8\xCE\xBB..."),
                           "ADBE:Tarvospecting", DoPositioningCommand, PositioningData,
                           IsPositioningEnabled),
            HostMenuAppend);
        // 设置...
        HostAcroViewMenuAddItem(
            submenu,
            NewCommandItem(PreflightChoose("Settings...", "\xC9\xE8\xD6\xC3..."),
                           "ADBE:QMVSettings", DoPreflightSettingsCommand, nullptr,
                           IsPreflightCommandAlwaysEnabled),
            HostMenuAppend);
        // The references from acquiring and making the menus are released once the items are
        // added.
        HostAcroViewMenuRelease(submenu);
        HostAcroViewMenuRelease(top);

        // The about item is added only when the host's extensions menu exists; otherwise none is
        // made.
        if (HostMenu about = HostAcroViewMenubarAcquireMenu(menubar, "AboutExtensions")) {
            // 关于瀚沃澜舟预飞定位...
            HostAcroViewMenuAddItem(
                about,
                NewCommandItem(PreflightChoose("About Halvorn Stelvar Preflight Positioning...",
                                               "\xB9\xD8\xD3\xDA\xE5\xAB\xCE\xD6\xC0\xBD\xD6\xDB"
                                               "\xD4\xA4\xB7\xC9\xB6\xA8\xCE\xBB..."),
                               "ADBE:AboutTarvospect", DoPreflightAboutCommand, nullptr, nullptr),
                HostMenuAppend);
            HostAcroViewMenuRelease(about);
        }
    }
}

void InstallPreflightToolbar() {
    HostToolBar toolBar = HostAcroViewGetToolBar();
    // All buttons are inserted relative to the existing endToolsGroup button.
    HostToolButton anchor =
        HostAcroViewToolBarGetButtonByName(toolBar, HostCoreAtomFromString("endToolsGroup"));

    // One separator button is made and added twice, before and after the group.
    HostToolButton separator = NewButton("ADBE:PFSeparator", 0, true);

    HostToolButton positioning = NewButton("ADBE:Tarvospect", IDB_POSITIONING, false);
    HostAcroViewToolButtonSetExecuteProc(positioning, Wrapped(HostProcOf(DoPositioningCommand)),
                                         PositioningData);
    HostAcroViewToolButtonSetComputeEnabledProc(
        positioning, Wrapped(HostProcOf(IsPositioningEnabled)), PositioningData);
    // Unlike the execute and enable procedures, the marked procedure is handed over without a
    // callback wrapper.
    HostAcroViewToolButtonSetComputeMarkedProc(positioning, HostProcOf(IsPositioningMarked),
                                               PositioningData);
    // 定位
    HostAcroViewToolButtonSetHelpText(positioning,
                                      PreflightChoose("Positioning", "\xB6\xA8\xCE\xBB"));

    HostToolButton settings = NewButton("ADBE:QMVSetting", IDB_SETTINGS, false);
    HostAcroViewToolButtonSetExecuteProc(settings, Wrapped(HostProcOf(DoPreflightSettingsCommand)),
                                         nullptr);
    HostAcroViewToolButtonSetComputeEnabledProc(
        settings, Wrapped(HostProcOf(IsPreflightCommandAlwaysEnabled)), nullptr);
    // 设置
    HostAcroViewToolButtonSetHelpText(settings, PreflightChoose("Settings", "\xC9\xE8\xD6\xC3"));

    // The buttons are added in this order, all with the same anchor: separator, positioning,
    // settings, separator.
    for (HostToolButton button : {separator, positioning, settings, separator})
        HostAcroViewToolBarAddButton(toolBar, button, 1, anchor);
}
