/*
 * Builds the plug-in's menus. A shared top menu is found by name, or made and placed before Help;
 * it holds an opener for the submenu, whose items come from kItems. Each item gets its text,
 * shortcut and optional icon, then the callbacks made for its procedures; its state procedures
 * receive the fixed data 8. Separators take no slot, so g_ScreenMenuItems holds the items in table
 * order for RemoveScreenMenuItems. Menus and texts acquired while building are gathered in
 * MenuBuild and released after the guarded build, whether or not it failed.
 */
#include "ScreenMenus.h"

#include "GuardedHostCall.h"
#include "MenuSeparator.h"
#include "PluginStartup.h"
#include "ScreenCallbacks.h"
#include "ScreenCommandGate.h"
#include "ScreenCommandStates.h"
#include "ScreenCommands.h"
#include "ScreenResources.h"
#include "ScreenStrings.h"

#include <cstring>
#include <vector>

HostMenuItem g_ScreenMenuItems[kScreenMenuItemCount] = {};

namespace {

constexpr const char* kTopMenuName = "HLVN:Halvorn Plug-Ins";
constexpr const char* kTopMenuTitle = "Halvorn Plug-Ins";
constexpr const char* kSubmenuName = "HLVN:HalvornKelvost";
constexpr uint32_t kShortcutModifiers = 6;
void* const kStateData = reinterpret_cast<void*>(8);

struct ItemSpec {
    const char* name; // null: a separator
    UINT text;
    char shortcut;
    UINT icon; // 0: none
    HostCallback execute;
    HostCallback enabled;
    HostCallback marked; // null: never marked
};

// The named rows must not outnumber kScreenMenuItemCount (6), because each named row fills the
// next slot of g_ScreenMenuItems. The toolbar pair is arranged so that View is enabled while the
// toolbar is hidden and marked while it is shown, and Hide is the reverse.
const ItemSpec kItems[] = {
    {"Kelvost:ViewToolbar", IDS_VIEW_TOOLBAR, '1', 0, HostProcOf(ShowScreenToolbarExecute),
     HostProcOf(ScreenToolbarHidden), HostProcOf(ScreenToolbarShown)},
    {"Kelvost:HideToolbar", IDS_HIDE_TOOLBAR, '2', 0, HostProcOf(HideScreenToolbarExecute),
     HostProcOf(ScreenToolbarShown), HostProcOf(ScreenToolbarHidden)},
    {nullptr, 0, 0, 0, nullptr, nullptr, nullptr},
    {"Kelvost:Settings", IDS_OBJECT_SETTINGS, '3', IDB_OBJECT_SETTINGS,
     HostProcOf(ObjectGroupSettingsExecute), HostProcOf(SelectionCommandEnabled), nullptr},
    {"Kelvost:Manager", IDS_SCREEN_MANAGER, '4', IDB_SCREEN_MANAGER,
     HostProcOf(ScreenManagerExecute), HostProcOf(ScreenPageCommandEnabled), nullptr},
    {"Kelvost:Preference", IDS_SCREEN_PREFERENCE, '5', IDB_SCREEN_PREFERENCE,
     HostProcOf(ScreenPreferenceExecute), HostProcOf(ScreenPageCommandEnabled), nullptr},
    {nullptr, 0, 0, 0, nullptr, nullptr, nullptr},
    {"Kelvost:About", IDS_ABOUT_SCREEN, '6', 0, HostProcOf(ScreenAboutExecute),
     HostProcOf(ScreenAboutEnabled), nullptr},
};

HostMenuItem MakeItem(const ItemSpec& spec) {
    const HostText text = HostASExtraTextFromString(LoadScreenString(spec.text), 0);
    HBITMAP icon = spec.icon != 0 ? LoadScreenBitmap(spec.icon) : nullptr;
    const HostMenuItem item = HostAcroViewMenuItemNewWithText(
        text, spec.name, nullptr, 1, spec.shortcut, kShortcutModifiers, icon, gExtensionId);
    // The host copied the title and the icon.
    HostASExtraTextDestroy(text);
    if (icon != nullptr)
        DeleteObject(icon);
    // The callbacks are looked up by procedure, so CreateScreenCommandCallbacks must have run
    // first; before that, null callbacks are handed to the host.
    SetCommandProcs(item, HostAcroViewMenuItemSetExecuteProc,
                    HostAcroViewMenuItemSetComputeEnabledProc,
                    HostAcroViewMenuItemSetComputeMarkedProc, spec.execute, spec.enabled,
                    spec.marked, kStateData);
    return item;
}

// The found top menu is the shared one only when its title says so.
bool IsSharedTopMenu(HostMenu menu) {
    // The buffer starts zeroed, so if the host writes nothing the title reads as empty and the
    // menu is not taken as the shared one.
    char title[20] = {};
    HostAcroViewMenuGetTitle(menu, title, sizeof title);
    return std::strcmp(title, kTopMenuTitle) == 0;
}

// Menus and texts acquired while building, released on every way out.
struct MenuBuild {
    HostMenu top = nullptr;
    HostMenu help = nullptr;
    HostMenu submenu = nullptr;
    std::vector<HostText> texts;

    // Each text is kept, so Release can destroy it after the host has used it. The returned text
    // stays valid until then.
    HostText Text(UINT id) {
        texts.push_back(HostASExtraTextFromString(LoadScreenString(id), 0));
        return texts.back();
    }
    void Release() {
        // Each held menu is released once and its slot cleared, so a second Release does nothing
        // for it.
        for (HostMenu* menu : {&help, &submenu, &top}) {
            if (*menu != nullptr)
                HostAcroViewMenuRelease(*menu);
            *menu = nullptr;
        }
        for (HostText text : texts)
            HostASExtraTextDestroy(text);
        texts.clear();
    }
};

void BuildMenus(HostMenubar menubar, MenuBuild& build) {
    build.top = HostAcroViewMenubarAcquireMenu(menubar, kTopMenuName);
    // A menu that has the name but a different title is let go, and a new one is made.
    if (build.top != nullptr && !IsSharedTopMenu(build.top)) {
        HostAcroViewMenuRelease(build.top);
        build.top = nullptr;
    }
    if (build.top == nullptr) {
        build.help = HostAcroViewMenubarAcquireMenu(menubar, "Help");
        // The new top menu is added at Help's index, which puts it just before Help.
        const int32_t index = HostAcroViewMenubarGetMenuIndex(menubar, build.help);
        build.top =
            HostAcroViewMenuNewWithText(build.Text(IDS_TOP_MENU), kTopMenuName, gExtensionId);
        HostAcroViewMenubarAddMenu(menubar, build.top, index);
    }
    // One text serves both as the submenu's title and as its opener's text.
    const HostText title = build.Text(IDS_SCREEN_SUBMENU);
    build.submenu = HostAcroViewMenuNewWithText(title, kSubmenuName, gExtensionId);
    const HostMenuItem opener = HostAcroViewMenuItemNewWithText(title, kSubmenuName, build.submenu,
                                                                1, 0, 0, nullptr, gExtensionId);
    AddScreenMenuItems(build.submenu);
    HostAcroViewMenuAddItem(build.top, opener, HostMenuAppend);
    // Unlike the command items, the opener is not kept: it is released as soon as it has been
    // added.
    HostAcroViewMenuItemRelease(opener);
}

} // namespace

void AddScreenMenus() {
    const HostMenubar menubar = HostAcroViewGetMenubar();
    if (menubar == nullptr)
        return;
    MenuBuild build;
    // The error handler receives the code and drops it. Release runs either way, so nothing
    // acquired before an error stays held.
    GuardedHostCall([&] { BuildMenus(menubar, build); }, [](int32_t) {});
    build.Release();
}

void AddScreenMenuItems(HostMenu submenu) {
    // Only named rows advance this index, so separators leave no gaps; rows 0, 1 and 3 fill slots
    // 0, 1 and 2.
    int kept = 0;
    for (const ItemSpec& spec : kItems) {
        if (spec.name == nullptr) {
            AddMenuSeparator(submenu);
            continue;
        }
        g_ScreenMenuItems[kept] = MakeItem(spec);
        HostAcroViewMenuAddItem(submenu, g_ScreenMenuItems[kept++], HostMenuAppend);
    }
}

void RemoveScreenMenuItems() {
    // Clearing each slot lets a later removal or rebuild start from empty slots.
    for (HostMenuItem& item : g_ScreenMenuItems) {
        if (item != nullptr)
            HostAcroViewMenuItemRemove(item);
        item = nullptr;
    }
}
