// The host's menu bar: menus and menu items, found by name, with their procedures.
#pragma once

#include "core/ObjectStore.h"
#include "view/Procedure.h"

#include <string>
#include <vector>

namespace host {

struct Menu;

struct MenuItem {
    std::string title;
    std::string name;
    Menu* submenu = nullptr;
    uint16_t flag = 0;
    char shortcut = 0;
    uint32_t modifiers = 0;
    HBITMAP icon = nullptr; // recorded only; the caller keeps its bitmap
    uint32_t extensionId = 0;
    Menu* parent = nullptr;
    Procedure execute;
    Procedure computeEnabled;
    Procedure computeMarked;
    int references = 1;

    bool isSeparator() const { return title == "-" && name.empty(); }
};

struct Menu {
    std::string title;
    std::string name;
    uint32_t extensionId = 0;
    std::vector<MenuItem*> items;
    MenuItem* owner = nullptr; // the item this menu is the submenu of
    bool onBar = false;
    int references = 1;
};

class Menus {
public:
    Menus() { reset(); }

    // The default bar: "File" ... "Window", "Help" at position 8, "AboutExtensions" in "Help".
    void reset();
    void setMenubarPresent(bool present) { menubarPresent_ = present; }
    bool menubarPresent() const { return menubarPresent_; }

    Menu* newMenu(const std::string& title, const std::string& name, uint32_t extensionId);
    MenuItem* newItem(const std::string& title, const std::string& name, Menu* submenu,
                      uint16_t flag, char shortcut, uint32_t modifiers, HBITMAP icon,
                      uint32_t extensionId);

    // Top-level menus first, then submenus depth-first; exact and case-sensitive.
    Menu* find(const std::string& name) const;
    MenuItem* findItem(const std::string& name) const;
    int indexOnBar(const Menu* menu) const;
    // Inserts before the menu at index; an index outside the bar appends.
    void addToBar(Menu* menu, int index);
    // Inserts before position index; an index at or beyond the count appends.
    void addItem(Menu* menu, MenuItem* item, int index);
    void releaseMenu(Menu* menu);
    void releaseItem(MenuItem* item);
    // Takes the item out of its menu and destroys it with its submenu tree.
    void removeItem(MenuItem* item);

    const std::vector<Menu*>& bar() const { return bar_; }
    Menu* menu(HostMenu handle) const { return menus_.get(handle); }
    MenuItem* item(HostMenuItem handle) const { return items_.get(handle); }
    bool alive(const MenuItem* item) const { return items_.holds(item); }
    // The handles given for them (null for null).
    HostMenu handleOf(const Menu* menu) const { return menus_.handleOf<HostMenu>(menu); }
    HostMenuItem handleOf(const MenuItem* item) const {
        return items_.handleOf<HostMenuItem>(item);
    }

    // What the operator does: choose an item (runs execute when enabled; answers whether it
    // ran), and what the host shows of it.
    bool choose(MenuItem* item);
    bool isEnabled(const MenuItem* item) const;
    bool isMarked(const MenuItem* item) const;

    // Popup menus shown, with the item the operator chose ("" when dismissed).
    struct PopupRecord {
        std::string menu;
        std::string chosen;
    };
    void recordPopup(const Menu* menu, const std::string& chosen) {
        popups_.push_back({menu->title, chosen});
    }
    const std::vector<PopupRecord>& popups() const { return popups_; }

private:
    void destroyMenu(Menu* menu);
    void destroyItem(MenuItem* item);
    Menu* findIn(const Menu* menu, const std::string& name) const;

    ObjectStore<Menu> menus_;
    ObjectStore<MenuItem> items_;
    std::vector<Menu*> bar_;
    std::vector<PopupRecord> popups_;
    bool menubarPresent_ = true;
};

Menus& menus();

} // namespace host
