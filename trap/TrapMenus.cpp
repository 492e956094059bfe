/*
 * Builds the plug-in's menus in the host. It finds or creates the shared plug-ins menu and adds to
 * it one submenu, which holds three nested menus (area tools, arrange, view) and the dialog
 * commands. Each item gets its command's execute, enable and mark callbacks. Every host handle
 * taken along the way is recorded in a MenuBuild, so ReleaseAll can give it back both at the
 * normal end and when a host call raises partway. Items and bitmaps are also kept through
 * KeepMenuItem and KeepMenuBitmap so that unload can take them out.
 */
#include "TrapMenus.h"

#include "GuardedHostCall.h"
#include "MenuSeparator.h"
#include "PluginStartup.h"
#include "TrapCommandTable.h"
#include "TrapStrings.h"
#include "TrapUiItems.h"

#include <windows.h>

#include <span>

namespace {

constexpr const char* PluginsMenuName = "HLVN:Halvorn Plug-Ins";
constexpr const char* TrapMenuName = "HLVN:Halvorn";
constexpr int32_t AppendAtEnd = 9999;
constexpr uint16_t ItemFlag = 1;
constexpr uintptr_t PermissionMask = 8; // the client data of compute-enabled and -marked

// One item of a menu; a null name is a separator.
struct MenuEntry {
    const char* name;
    // String resource id of the item's title, loaded through LoadTrapString.
    UINT title;
    // Shortcut key and its modifier mask; the dialog commands pass 0 for both.
    char shortcut;
    uint32_t modifiers;
    UINT bitmap; // 0: none
    // Selects the execute, enable and mark callbacks from the command table.
    TrapCommandId command;
};

// Only its null name matters: AddItems turns it into a separator and never reads the other fields.
constexpr MenuEntry Separator{nullptr, 0, 0, 0, 0, TrapCommandId::About};

constexpr MenuEntry kAreaTools[] = {
    {"HLVN:Pointer", 141, '8', 4, 124, TrapCommandId::Pointer},
    {"HLVN:Rectangular Zone", 142, '9', 4, 122, TrapCommandId::RectangularZone},
};
constexpr MenuEntry kArrange[] = {
    {"HLVN:Bring Forward", 144, 'U', 7, 126, TrapCommandId::BringForward},
    {"HLVN:Send Backward", 145, 'D', 7, 127, TrapCommandId::SendBackward},
};
// The separators split the view toggles into zone views, trap views and the all/none pair.
constexpr MenuEntry kView[] = {
    {"HLVN:Zones", 147, '1', 4, 131, TrapCommandId::Zones},
    {"HLVN:Global Trap Zones", 148, '2', 4, 132, TrapCommandId::GlobalTrapZones},
    {"HLVN:Zones Fill", 149, '3', 4, 133, TrapCommandId::ZonesFill},
    Separator,
    {"HLVN:Traps", 150, '4', 4, 134, TrapCommandId::Traps},
    {"HLVN:Trap Highlights", 151, '5', 4, 135, TrapCommandId::TrapHighlights},
    Separator,
    {"HLVN:All", 152, '6', 4, 136, TrapCommandId::All},
    {"HLVN:None", 153, '7', 4, 137, TrapCommandId::None},
};
// The preferences and about items have bitmap 0, so AddCommandItem loads no picture for them.
constexpr MenuEntry kCommands[] = {
    {"HLVN:Ink Settings", 154, 0, 0, 129, TrapCommandId::InkSettings},
    {"HLVN:Trap Settings", 155, 0, 0, 130, TrapCommandId::TrapSettings},
    {"HLVN:Trap Spotting Zones", 156, 0, 0, 128, TrapCommandId::TrapSpottingZones},
    Separator,
    {"HLVN:Trap Preferences", 157, 0, 0, 0, TrapCommandId::TrapPreferences},
    Separator,
    {"HLVN:About Halvorn Trap Spotting", 158, 0, 0, 0, TrapCommandId::About},
};

// What the build holds from the host at any moment, so a raise can give it back.
struct MenuBuild {
    // Null when the host has no menubar; TrapBuildMenus then builds nothing.
    HostMenubar bar = nullptr;
    HostMenu top = nullptr;
    // Set only when the shared menu was missing and Help had to be looked up for its position.
    HostMenu help = nullptr;
    HostMenu submenu = nullptr;
    HostMenu nested = nullptr;
    HostMenuItem nestedItem = nullptr;
    // False from the nested menu's creation until it is added to its parent; ReleaseAll reads it
    // to decide whether the items kept for that menu must be forgotten.
    bool nestedAttached = false;
    size_t keptBeforeNested = 0; // the kept items that do not belong to the nested menu
    // At most one title text is alive at a time, because TitleText destroys the previous one
    // first.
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

// The earlier text is destroyed before the new one is made, so each step holds at most one title
// and a raise leaves only that one for ReleaseAll.
HostText& TitleText(MenuBuild& build, UINT id) {
    Destroy(build.text);
    build.text = HostASExtraTextFromString(LoadTrapString(id), 0);
    return build.text;
}

void AddCommandItem(MenuBuild& build, HostMenu menu, const MenuEntry& entry) {
    HBITMAP bitmap = nullptr;
    if (entry.bitmap != 0) {
        // The bitmap is kept before the item is made, so it is recorded even if a later host call
        // raises.
        bitmap = LoadBitmapA(gPluginInstance, MAKEINTRESOURCEA(entry.bitmap));
        KeepMenuBitmap(bitmap);
    }
    HostMenuItem item = HostAcroViewMenuItemNewWithText(TitleText(build, entry.title), entry.name,
                                                        nullptr, ItemFlag, entry.shortcut,
                                                        entry.modifiers, bitmap, gExtensionId);
    // The title is needed only to create the item, so it is destroyed at once instead of being
    // held until ReleaseAll.
    Destroy(build.text);
    KeepMenuItem(item);
    const TrapCommandCallbacks& callbacks = TrapCommandCallbacksOf(entry.command);
    // The same mask goes to the enable and mark procedures; the execute procedure gets no client
    // data.
    void* mask = reinterpret_cast<void*>(PermissionMask);
    HostAcroViewMenuItemSetExecuteProc(item, callbacks.execute, nullptr);
    HostAcroViewMenuItemSetComputeEnabledProc(item, callbacks.computeEnabled, mask);
    if (callbacks.computeMarked != nullptr)
        HostAcroViewMenuItemSetComputeMarkedProc(item, callbacks.computeMarked, mask);
    HostAcroViewMenuAddItem(menu, item, AppendAtEnd);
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
    HostText& text = TitleText(build, title);
    build.nestedAttached = false;
    // Recorded before any item of this nested menu is kept, so after a raise ReleaseAll can forget
    // exactly the items added for it.
    build.keptBeforeNested = KeptMenuItemCount();
    build.nested = HostAcroViewMenuNewWithText(text, name, gExtensionId);
    build.nestedItem = HostAcroViewMenuItemNewWithText(text, name, build.nested, ItemFlag, 0, 0,
                                                       nullptr, gExtensionId);
    Destroy(build.text);
    AddItems(build, build.nested, entries);
    HostAcroViewMenuAddItem(parent, build.nestedItem, AppendAtEnd);
    build.nestedAttached = true;
    // Released only after the item is attached, so a raise before that point leaves both handles
    // to ReleaseAll.
    Release(build.nested);
    Release(build.nestedItem);
}

// The shared menu as found, whatever its title; otherwise a new one placed before "Help".
void AcquirePluginsMenu(MenuBuild& build) {
    // The title is made even when the menu already exists; it is used only for a new menu and
    // destroyed in either case.
    HostText& title = TitleText(build, IDS_PLUGINS_MENU);
    build.top = HostAcroViewMenubarAcquireMenu(build.bar, PluginsMenuName);
    if (build.top == nullptr) {
        build.help = HostAcroViewMenubarAcquireMenu(build.bar, "Help");
        const int32_t index = HostAcroViewMenubarGetMenuIndex(build.bar, build.help);
        build.top = HostAcroViewMenuNewWithText(title, PluginsMenuName, gExtensionId);
        HostAcroViewMenubarAddMenu(build.bar, build.top, index);
    }
    Destroy(build.text);
}

void ReleaseAll(MenuBuild& build) {
    // The text goes first, then the handles from innermost to outermost: nested menu and item,
    // Help, submenu, shared menu.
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
    // Without a submenu nothing is added to it and the trap item is not placed in the shared menu,
    // though the item stays kept.
    if (build.submenu != nullptr) {
        AddNestedMenu(build, build.submenu, "HLVN:Area Tools", 140, kAreaTools);
        AddMenuSeparator(build.submenu);
        AddNestedMenu(build, build.submenu, "HLVN:Arrange", 143, kArrange);
        AddMenuSeparator(build.submenu);
        AddNestedMenu(build, build.submenu, "HLVN:View", 146, kView);
        AddMenuSeparator(build.submenu);
        AddItems(build, build.submenu, kCommands);
        // The trap item is added to the shared menu only after its submenu has been filled.
        HostAcroViewMenuAddItem(build.top, trapItem, AppendAtEnd);
    }
    // The normal path also ends here and gives back the shared menu, Help and submenu handles.
    ReleaseAll(build);
}

} // namespace

void TrapBuildMenus() {
    MenuBuild build;
    build.bar = HostAcroViewGetMenubar();
    if (build.bar == nullptr)
        return;
    // If a host call raises, the handler gives back whatever the build held at that moment;
    // otherwise BuildMenus releases everything itself at its end.
    GuardedHostCall([&] { BuildMenus(build); }, [&](int32_t /*code*/) { ReleaseAll(build); });
}
