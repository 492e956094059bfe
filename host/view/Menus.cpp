/*
 * Menus and items live in object stores and point at each other: an item's parent is the menu that
 * holds it, a menu's owner is the item it is the submenu of, and onBar marks menus on the bar.
 * Each starts with one reference. A release destroys its object only once it is unreferenced and
 * attached nowhere, whereas removeItem and the destruction of a menu take down the whole subtree
 * whatever the references. reset rebuilds the default bar, and choosing an item runs its
 * procedures.
 */
#include "view/Menus.h"

#include <algorithm>

namespace host {

Menus& menus() {
    static Menus instance;
    return instance;
}

void Menus::reset() {
    menus_.clear();
    items_.clear();
    bar_.clear();
    popups_.clear();
    menubarPresent_ = true;
    // Nine menus appended in order put "Help" at index 8; zeroing their references leaves the bar
    // as their only holder, so a release does nothing while they stay on it.
    for (const char* name :
         {"File", "Edit", "View", "Document", "Comments", "Forms", "Tools", "Window", "Help"}) {
        Menu* menu = newMenu(name, name, 0);
        addToBar(menu, -1);
        menu->references = 0;
    }
    Menu* about = newMenu("About Plug-Ins", "AboutExtensions", 0);
    MenuItem* item = newItem("About Plug-Ins", "AboutExtensions", about, 0, 0, 0, nullptr, 0);
    // 9999 is beyond the item count, so the item is appended.
    addItem(find("Help"), item, 9999);
    about->references = 0;
    item->references = 0;
}

Menu* Menus::newMenu(const std::string& title, const std::string& name, uint32_t extensionId) {
    Menu* menu = menus_.make();
    menu->title = title;
    menu->name = name;
    menu->extensionId = extensionId;
    return menu;
}

MenuItem* Menus::newItem(const std::string& title, const std::string& name, Menu* submenu,
                         uint16_t flag, char shortcut, uint32_t modifiers, HBITMAP icon,
                         uint32_t extensionId) {
    MenuItem* item = items_.make();
    item->title = title;
    item->name = name;
    item->submenu = submenu;
    item->flag = flag;
    item->shortcut = shortcut;
    item->modifiers = modifiers;
    item->icon = icon;
    item->extensionId = extensionId;
    // Linking the owner keeps releaseMenu from destroying a submenu that an item still holds, and
    // lets destroyItem find it and take it down.
    if (submenu != nullptr)
        submenu->owner = item;
    return item;
}

Menu* Menus::findIn(const Menu* menu, const std::string& name) const {
    for (const MenuItem* item : menu->items) {
        if (item->submenu == nullptr)
            continue;
        if (item->submenu->name == name)
            return item->submenu;
        if (Menu* deeper = findIn(item->submenu, name))
            return deeper;
    }
    return nullptr;
}

// Bar menus are checked before any submenu, so a top-level name wins over a nested menu with the
// same name.
Menu* Menus::find(const std::string& name) const {
    for (Menu* menu : bar_)
        if (menu->name == name)
            return menu;
    for (Menu* menu : bar_)
        if (Menu* found = findIn(menu, name))
            return found;
    return nullptr;
}

MenuItem* Menus::findItem(const std::string& name) const {
    MenuItem* result = nullptr;
    items_.forEachAlive([&](MenuItem* item) {
        // Only items placed in a menu are found; with duplicate names the first in the store's
        // iteration order wins.
        if (result == nullptr && item->name == name && item->parent != nullptr)
            result = item;
    });
    return result;
}

int Menus::indexOnBar(const Menu* menu) const {
    auto found = std::find(bar_.begin(), bar_.end(), menu);
    return found == bar_.end() ? -1 : static_cast<int>(found - bar_.begin());
}

void Menus::addToBar(Menu* menu, int index) {
    // A menu already on the bar is taken out first so it never appears twice; the index then
    // counts the bar without it.
    if (menu->onBar)
        bar_.erase(std::find(bar_.begin(), bar_.end(), menu));
    if (index < 0 || index >= static_cast<int>(bar_.size()))
        bar_.push_back(menu);
    else
        bar_.insert(bar_.begin() + index, menu);
    menu->onBar = true;
}

void Menus::addItem(Menu* menu, MenuItem* item, int index) {
    // An item belongs to at most one menu; placing it a second time raises BadParameter.
    if (item->parent != nullptr)
        raise(BadParameter);
    if (index < 0 || index >= static_cast<int>(menu->items.size()))
        menu->items.push_back(item);
    else
        menu->items.insert(menu->items.begin() + index, item);
    item->parent = menu;
}

void Menus::releaseMenu(Menu* menu) {
    // Never goes below zero, so extra releases only repeat the destroy check.
    if (menu->references > 0)
        --menu->references;
    if (menu->references == 0 && !menu->onBar && menu->owner == nullptr)
        destroyMenu(menu);
}

void Menus::releaseItem(MenuItem* item) {
    if (item->references > 0)
        --item->references;
    if (item->references == 0 && item->parent == nullptr)
        destroyItem(item);
}

void Menus::removeItem(MenuItem* item) {
    if (Menu* parent = item->parent) {
        auto& items = parent->items;
        items.erase(std::find(items.begin(), items.end(), item));
        item->parent = nullptr;
    }
    // Destroys the item even when it still has references.
    destroyItem(item);
}

void Menus::destroyItem(MenuItem* item) {
    if (Menu* submenu = item->submenu) {
        submenu->owner = nullptr;
        destroyMenu(submenu);
    }
    items_.destroy(item);
}

void Menus::destroyMenu(Menu* menu) {
    // destroyItem does not take the item out of this list, so the list is cleared only after the
    // loop instead of erasing while iterating.
    for (MenuItem* item : menu->items) {
        item->parent = nullptr;
        destroyItem(item);
    }
    menu->items.clear();
    if (menu->onBar)
        bar_.erase(std::find(bar_.begin(), bar_.end(), menu));
    menus_.destroy(menu);
}

bool Menus::isEnabled(const MenuItem* item) const {
    return askEnabled(item->computeEnabled, "menu item compute-enabled procedure");
}

bool Menus::isMarked(const MenuItem* item) const {
    return askMarked(item->computeMarked, "menu item compute-marked procedure");
}

bool Menus::choose(MenuItem* item) {
    // A disabled item's execute procedure never runs and the choice answers false.
    if (!isEnabled(item))
        return false;
    runExecute(item->execute, "menu item execute procedure");
    return true;
}

} // namespace host
