// Menus as item lists by handle, and TrackPopupMenu as a modal loop answered by the operator.
#include "win32/PopupMenuLog.h"

#include "win32/ModalLoop.h"
#include "win32/OperatorError.h"
#include "win32/ResourceTables.h"
#include "win32/WinMenus.h"

#include <map>
#include <optional>

namespace win32 {
namespace {

// A menu entry as the log and the loop see it, with its submenu handle kept beside it; popup is
// null for a plain item.
struct MenuItem {
    PopupMenuItem item;
    HMENU popup = nullptr;
};

// A handle being present as a key is what makes it a menu for itemsOf and IsMenu.
std::map<HMENU, std::vector<MenuItem>>& menus() {
    static std::map<HMENU, std::vector<MenuItem>> map;
    return map;
}

std::vector<PopupMenuRecord>& log() {
    static std::vector<PopupMenuRecord> records;
    return records;
}

// Handles come from a counter stepping by 4 and are never reused; the empty item list is added at
// once, so the new handle already counts as a menu.
HMENU newMenu() {
    static uintptr_t next = 0x61000;
    auto handle = reinterpret_cast<HMENU>(next);
    next += 4;
    menus()[handle];
    return handle;
}

std::vector<MenuItem>* itemsOf(HMENU menu) {
    auto it = menus().find(menu);
    return it == menus().end() ? nullptr : &it->second;
}

HMENU build(const std::vector<MenuItemTemplate>& items) {
    HMENU menu = newMenu();
    for (const MenuItemTemplate& item : items) {
        MenuItem made{{item.text, item.id, item.flags}, nullptr};
        // Submenus are built first so that the parent's item can hold their handles.
        if (!item.popup.empty())
            made.popup = build(item.popup);
        menus()[menu].push_back(made);
    }
    return menu;
}

class PopupMenuLoop : public ModalLoop {
public:
    PopupMenuLoop(HWND owner, std::vector<PopupMenuItem> items)
        : ModalLoop("popup menu", owner), items_(std::move(items)) {}
    std::string describe() const override {
        // Items Open, a separator and Exit read: popup menu with "Open" --- "Exit".
        std::string text = "popup menu with";
        for (const PopupMenuItem& item : items_)
            text += item.flags & MF_SEPARATOR ? " ---" : " \"" + item.text + "\"";
        return text;
    }
    const std::vector<PopupMenuItem>& items() const { return items_; }

private:
    std::vector<PopupMenuItem> items_;
};

class PopupAnswer : public OperatorAction {
public:
    PopupAnswer(std::optional<UINT> id, std::optional<std::string> text)
        : id_(id), text_(std::move(text)) {}
    std::string describe() const override {
        if (id_)
            return "choose popup item " + std::to_string(*id_);
        if (text_)
            return "choose popup item \"" + *text_ + "\"";
        return "dismiss the popup menu";
    }
    // Answers true only while the current loop is a popup menu.
    bool ready(ModalLoop* loop) const override {
        return dynamic_cast<PopupMenuLoop*>(loop) != nullptr;
    }
    void perform(ModalLoop* loop) override {
        auto* menu = dynamic_cast<PopupMenuLoop*>(loop);
        if (!menu)
            throw OperatorError("cannot " + describe() + ": no popup menu is open");
        // Neither id nor text means dismissal: the loop ends with 0, which TrackPopupMenu takes as
        // nothing chosen.
        if (!id_ && !text_) {
            menu->end(0);
            return;
        }
        for (const PopupMenuItem& item : menu->items()) {
            if (item.flags & MF_SEPARATOR)
                continue;
            // The first item matching by id or by text decides; if it is greyed or disabled, the
            // action fails instead of looking further.
            if ((id_ && item.id == *id_) || (text_ && item.text == *text_)) {
                if (item.flags & (MF_GRAYED | MF_DISABLED))
                    throw OperatorError("cannot " + describe() + ": it is greyed in the " +
                                        menu->describe());
                menu->end(static_cast<INT_PTR>(item.id));
                return;
            }
        }
        throw OperatorError("cannot " + describe() + ": the " + menu->describe() +
                            " has no such item");
    }

private:
    std::optional<UINT> id_;
    std::optional<std::string> text_;
};

} // namespace

const std::vector<PopupMenuRecord>& popupMenuLog() {
    return log();
}

void clearPopupMenuLog() {
    log().clear();
}

namespace op {
std::unique_ptr<OperatorAction> choosePopupItem(UINT id) {
    return std::make_unique<PopupAnswer>(id, std::nullopt);
}
std::unique_ptr<OperatorAction> choosePopupItem(std::string text) {
    return std::make_unique<PopupAnswer>(std::nullopt, std::move(text));
}
std::unique_ptr<OperatorAction> dismissPopup() {
    return std::make_unique<PopupAnswer>(std::nullopt, std::nullopt);
}
} // namespace op

} // namespace win32

using namespace win32;

HMENU CreatePopupMenu() {
    return newMenu();
}

HMENU CreateMenu() {
    return newMenu();
}

BOOL DestroyMenu(HMENU menu) {
    std::vector<MenuItem>* items = itemsOf(menu);
    if (!items)
        return FALSE;
    // The items are copied before the erase frees them, and then the submenus are destroyed; a
    // submenu already gone just answers FALSE.
    std::vector<MenuItem> kept = *items;
    menus().erase(menu);
    for (const MenuItem& item : kept)
        if (item.popup)
            DestroyMenu(item.popup);
    return TRUE;
}

BOOL IsMenu(HMENU menu) {
    return itemsOf(menu) ? TRUE : FALSE;
}

BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR id, LPCSTR text) {
    std::vector<MenuItem>* items = itemsOf(menu);
    if (!items)
        return FALSE;
    // Separators and a null text get empty text.
    MenuItem item{{(flags & MF_SEPARATOR) || !text ? "" : text, static_cast<UINT>(id), flags},
                  nullptr};
    if (flags & MF_POPUP) {
        // With MF_POPUP the id argument is the submenu handle, and the stored command id becomes
        // 0.
        item.popup = reinterpret_cast<HMENU>(id);
        item.item.id = 0;
    }
    items->push_back(item);
    return TRUE;
}

int EnableMenuItem(HMENU menu, UINT which, UINT flags) {
    std::vector<MenuItem>* items = itemsOf(menu);
    if (!items)
        return -1;
    for (size_t i = 0; i < items->size(); ++i) {
        MenuItem& item = (*items)[i];
        // MF_BYPOSITION picks by index; otherwise the first non-separator item with that id is
        // used. Only the grey and disabled bits are replaced: an item with MF_GRAYED given
        // MF_ENABLED loses the bit and answers MF_GRAYED. No match answers -1.
        bool match = (flags & MF_BYPOSITION)
                         ? i == which
                         : !(item.item.flags & MF_SEPARATOR) && item.item.id == which;
        if (!match)
            continue;
        UINT previous = item.item.flags & (MF_GRAYED | MF_DISABLED);
        item.item.flags =
            (item.item.flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
        return static_cast<int>(previous);
    }
    return -1;
}

HMENU LoadMenuA(HINSTANCE module, LPCSTR name) {
    const MenuTemplate* menu = findMenuTemplate(module, name);
    // Each call builds a new menu tree.
    return menu ? build(menu->items) : nullptr;
}

HMENU GetSubMenu(HMENU menu, int position) {
    std::vector<MenuItem>* items = itemsOf(menu);
    if (!items || position < 0 || position >= static_cast<int>(items->size()))
        return nullptr;
    return (*items)[size_t(position)].popup;
}

int GetMenuItemCount(HMENU menu) {
    std::vector<MenuItem>* items = itemsOf(menu);
    return items ? static_cast<int>(items->size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    std::vector<MenuItem>* items = itemsOf(menu);
    // Popup items answer -1 as well, since they carry no command id.
    if (!items || position < 0 || position >= static_cast<int>(items->size()) ||
        (*items)[size_t(position)].popup)
        return static_cast<UINT>(-1);
    return (*items)[size_t(position)].item.id;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    std::vector<MenuItem>* items = itemsOf(menu);
    if (!items)
        return FALSE;
    PopupMenuRecord record{{x, y}, flags, owner, {}, 0};
    for (const MenuItem& item : *items)
        record.items.push_back(item.item);
    // The record is found again by index, because anything pushed to the log while the loop runs
    // could move its elements.
    size_t at = log().size();
    log().push_back(record);
    INT_PTR chosen = 0;
    {
        PopupMenuLoop loop(owner, record.items);
        chosen = loop.run();
    }
    log()[at].answer = static_cast<UINT>(chosen);
    // With TPM_RETURNCMD the chosen id is the result, 0 when dismissed, and no WM_COMMAND is
    // posted.
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(chosen);
    // Otherwise a choice reaches the owner as a WM_COMMAND with the id in the low word.
    if (chosen && owner)
        PostMessageA(owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(chosen), 0), 0);
    return chosen ? TRUE : FALSE;
}
