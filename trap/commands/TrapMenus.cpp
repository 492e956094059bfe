/*
 * Builds the plug-in's submenu inside the shared plug-ins menu. BuildMenus finds or makes the
 * shared menu, creates the submenu with its three nested menus and the command items, and attaches
 * the submenu last. MenuBuild records each host handle held at every step, so ReleaseAll can give
 * them back after a normal build and also from GuardedHostCall's handler when a host call raises.
 * Each command item is kept for unload and takes its callbacks from the command table, which must
 * be filled before this runs.
 */
#include "TrapMenus.h"

#include "GuardedHostCall.h"
#include "MenuSeparator.h"
#include "PluginStartup.h"
#include "TrapCommandIds.h"
#include "TrapCommandTable.h"
#include "TrapSettingsIds.h"
#include "TrapStrings.h"
#include "TrapUiItems.h"

#include <windows.h>

#include <span>

namespace {

constexpr const char* PluginsMenuName = "HLVN:Halvorn Plug-Ins";
constexpr const char* TrapMenuName = "HLVN:Halvorn";
constexpr uint16_t ItemFlag = 1;

// One item of a menu; a null name is a separator.
struct MenuEntry {
    const char* name;
    UINT title;
    char shortcut;
    uint32_t modifiers;
    UINT bitmap; // 0: none
    TrapCommandId command;
};

// Only its null name matters: AddItems makes a separator from it and never reads its command.
constexpr MenuEntry Separator{nullptr, 0, 0, 0, 0, TrapCommandId::About};

// Items appear in their menu in array order.
constexpr MenuEntry kAreaTools[] = {
    {"HLVN:Pointer", IDS_POINTER, '8', 4, IDB_POINTER, TrapCommandId::Pointer},
    {"HLVN:Rectangular Zone", IDS_RECT_ZONE, '9', 4, IDB_RECT_ZONE, TrapCommandId::RectangularZone},
};
constexpr MenuEntry kArrange[] = {
    {"HLVN:Bring Forward", IDS_BRING_FORWARD, 'U', 7, IDB_BRING_FORWARD,
     TrapCommandId::BringForward},
    {"HLVN:Send Backward", IDS_SEND_BACKWARD, 'D', 7, IDB_SEND_BACKWARD,
     TrapCommandId::SendBackward},
};
constexpr MenuEntry kView[] = {
    {"HLVN:Zones", IDS_VIEW_ZONES, '1', 4, IDB_VIEW_ZONES, TrapCommandId::Zones},
    {"HLVN:Global Trap Zones", IDS_VIEW_GLOBAL_ZONES, '2', 4, IDB_VIEW_GLOBAL_ZONES,
     TrapCommandId::GlobalTrapZones},
    {"HLVN:Zones Fill", IDS_VIEW_ZONES_FILL, '3', 4, IDB_VIEW_ZONES_FILL, TrapCommandId::ZonesFill},
    Separator,
    {"HLVN:Traps", IDS_VIEW_TRAPS, '4', 4, IDB_VIEW_TRAPS, TrapCommandId::Traps},
    {"HLVN:Trap Highlights", IDS_VIEW_TRAP_HIGHLIGHTS, '5', 4, IDB_VIEW_TRAP_HIGHLIGHTS,
     TrapCommandId::TrapHighlights},
    Separator,
    {"HLVN:All", IDS_VIEW_ALL, '6', 4, IDB_VIEW_ALL, TrapCommandId::All},
    {"HLVN:None", IDS_VIEW_NONE, '7', 4, IDB_VIEW_NONE, TrapCommandId::None},
};
// Entries with bitmap 0 get no picture, so Trap Preferences and About show text only.
constexpr MenuEntry kCommands[] = {
    {"HLVN:Ink Settings", IDS_INK_SETTINGS, 0, 0, IDB_INK_SETTINGS, TrapCommandId::InkSettings},
    {"HLVN:Trap Settings", IDS_TRAP_SETTINGS, 0, 0, IDB_TRAP_SETTINGS, TrapCommandId::TrapSettings},
    {"HLVN:Trap Spotting Zones", IDS_TRAP_SPOTTING_ZONES, 0, 0, IDB_TRAP_SPOTTING_ZONES,
     TrapCommandId::TrapSpottingZones},
    Separator,
    {"HLVN:Trap Preferences", IDS_TRAP_PREFERENCES, 0, 0, 0, TrapCommandId::TrapPreferences},
    Separator,
    {"HLVN:About Halvorn Trap Spotting", IDS_ABOUT_TRAP, 0, 0, 0, TrapCommandId::About},
};

// What the build holds from the host at any moment, so a raise can give it back.
struct MenuBuild {
    // Never released by ReleaseAll; only the menus, items and text are given back.
    HostMenubar bar = nullptr;
    HostMenu top = nullptr;
    // Held only when the shared menu had to be made, for its index.
    HostMenu help = nullptr;
    HostMenu submenu = nullptr;
    // The nested menu being built and its item; both are null again once the item is attached.
    HostMenu nested = nullptr;
    HostMenuItem nestedItem = nullptr;
    // Tells ReleaseAll whether the items made since keptBeforeNested already belong to the parent.
    bool nestedAttached = false;
    size_t keptBeforeNested = 0; // the kept items that do not belong to the nested menu
    // At most one title text is alive at a time; TitleText destroys the previous one before making
    // the next.
    HostText text = nullptr;
};

// Each handle is cleared before it is given back, so a raise while giving it back does not
// give it back twice.
void Release(HostMenu& menu) {
    if (HostMenu held = menu) {
        menu = nullptr;
        HostAcroViewMenuRelease(held);
    }
}
void Release(HostMenuItem& item) {
    if (HostMenuItem held = item) {
        item = nullptr;
        HostAcroViewMenuItemRelease(held);
    }
}
void Destroy(HostText& text) {
    if (HostText held = text) {
        text = nullptr;
        HostASExtraTextDestroy(held);
    }
}

// Returns the field itself, so a raise before the caller destroys it leaves the text for
// ReleaseAll.
HostText& TitleText(MenuBuild& build, UINT id) {
    Destroy(build.text);
    build.text = HostASExtraTextFromString(LoadTrapString(id), 0);
    return build.text;
}

// The bitmap is kept before the item is made, so unload deletes it even if a later host call
// raises.
void AddCommandItem(MenuBuild& build, HostMenu menu, const MenuEntry& entry) {
    HBITMAP bitmap = nullptr;
    if (entry.bitmap != 0) {
        bitmap = LoadBitmapA(gPluginInstance, MAKEINTRESOURCEA(entry.bitmap));
        KeepMenuBitmap(bitmap);
    }
    HostMenuItem item = HostAcroViewMenuItemNewWithText(TitleText(build, entry.title), entry.name,
                                                        nullptr, ItemFlag, entry.shortcut,
                                                        entry.modifiers, bitmap, gExtensionId);
    // Destroyed as soon as the item exists, so no text outlives the call.
    Destroy(build.text);
    // Kept before it is set up and added, so unload can remove it whatever happens next.
    KeepMenuItem(item);
    const TrapCommandCallbacks& callbacks = TrapCommandCallbacksOf(entry.command);
    // The mask travels as the pointer's value, 8, not as an address.
    void* mask = reinterpret_cast<void*>(PermissionMask);
    // The execute procedure gets null client data; the compute procedures get the mask.
    HostAcroViewMenuItemSetExecuteProc(item, callbacks.execute, nullptr);
    HostAcroViewMenuItemSetComputeEnabledProc(item, callbacks.computeEnabled, mask);
    if (callbacks.computeMarked != nullptr)
        HostAcroViewMenuItemSetComputeMarkedProc(item, callbacks.computeMarked, mask);
    HostAcroViewMenuAddItem(menu, item, HostMenuAppend);
}

void AddItems(MenuBuild& build, HostMenu menu, std::span<const MenuEntry> entries) {
    for (const MenuEntry& entry : entries) {
        if (entry.name == nullptr)
            AddMenuSeparator(menu);
        else
            AddCommandItem(build, menu, entry);
    }
}

// A submenu of the parent, named like the item that opens it.
void AddNestedMenu(MenuBuild& build, HostMenu parent, const char* name, UINT title,
                   std::span<const MenuEntry> entries) {
    // The kept count is noted before any item of this nested menu is made. A raise before
    // attachment then lets ReleaseAll forget exactly those items. One title text names both the
    // menu and its item.
    HostText& text = TitleText(build, title);
    // Cleared first, so a raise here is judged by this menu and not by the one before.
    build.nestedAttached = false;
    build.keptBeforeNested = KeptMenuItemCount();
    build.nested = HostAcroViewMenuNewWithText(text, name, gExtensionId);
    build.nestedItem = HostAcroViewMenuItemNewWithText(text, name, build.nested, ItemFlag, 0, 0,
                                                       nullptr, gExtensionId);
    Destroy(build.text);
    AddItems(build, build.nested, entries);
    HostAcroViewMenuAddItem(parent, build.nestedItem, HostMenuAppend);
    // From here the items belong to the parent, so ReleaseAll must not forget them.
    build.nestedAttached = true;
    // The parent now holds the nested menu; both handles are given back and nulled so ReleaseAll
    // skips them.
    Release(build.nested);
    Release(build.nestedItem);
}

// The shared menu as found, whatever its title; otherwise a new one placed before "Help".
void AcquirePluginsMenu(MenuBuild& build) {
    HostText& title = TitleText(build, IDS_PLUGINS_MENU);
    build.top = HostAcroViewMenubarAcquireMenu(build.bar, PluginsMenuName);
    // Another plug-in may already have made the shared menu; it is then reused whatever its title.
    if (build.top == nullptr) {
        build.help = HostAcroViewMenubarAcquireMenu(build.bar, "Help");
        // Adding the new menu at Help's index places it just before Help.
        const int32_t index = HostAcroViewMenubarGetMenuIndex(build.bar, build.help);
        build.top = HostAcroViewMenuNewWithText(title, PluginsMenuName, gExtensionId);
        HostAcroViewMenubarAddMenu(build.bar, build.top, index);
    }
    Destroy(build.text);
}

// Each Release nulls its handle, so only the handles still held at the moment of the call are
// given back.
void ReleaseAll(MenuBuild& build) {
    Destroy(build.text);
    // A nested menu that never reached its parent goes with its items when released; unload
    // must not take those items back again.
    if (build.nestedItem != nullptr && !build.nestedAttached)
        ForgetMenuItemsFrom(build.keptBeforeNested);
    Release(build.nested);
    Release(build.nestedItem);
    Release(build.help);
    Release(build.submenu);
    Release(build.top);
}

void BuildMenus(MenuBuild& build) {
    AcquirePluginsMenu(build);
    HostText& text = TitleText(build, IDS_TRAP_SUBMENU);
    build.submenu = HostAcroViewMenuNewWithText(text, TrapMenuName, gExtensionId);
    HostMenuItem trapItem = HostAcroViewMenuItemNewWithText(text, TrapMenuName, build.submenu,
                                                            ItemFlag, 0, 0, nullptr, gExtensionId);
    // Kept so that unload takes the whole submenu out of the shared menu.
    KeepMenuItem(trapItem);
    Destroy(build.text);
    // Without a submenu nothing is added and the trap item is not attached to the shared menu.
    if (build.submenu != nullptr) {
        AddNestedMenu(build, build.submenu, "HLVN:Area Tools", IDS_AREA_TOOLS, kAreaTools);
        AddMenuSeparator(build.submenu);
        AddNestedMenu(build, build.submenu, "HLVN:Arrange", IDS_ARRANGE, kArrange);
        AddMenuSeparator(build.submenu);
        AddNestedMenu(build, build.submenu, "HLVN:View", IDS_VIEW, kView);
        AddMenuSeparator(build.submenu);
        AddItems(build, build.submenu, kCommands);
        // Attached last, so the shared menu gains the submenu only once all its content is in
        // place.
        HostAcroViewMenuAddItem(build.top, trapItem, HostMenuAppend);
    }
    // Reached on success too: the remaining handles are given back either way.
    ReleaseAll(build);
}

} // namespace

void TrapBuildMenus() {
    MenuBuild build;
    build.bar = HostAcroViewGetMenubar();
    if (build.bar == nullptr)
        return;
    // A raise inside BuildMenus runs ReleaseAll on the same build, giving back whatever was held
    // at that moment; the error code is ignored.
    GuardedHostCall([&] { BuildMenus(build); }, [&](int32_t /*code*/) { ReleaseAll(build); });
}
