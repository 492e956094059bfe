// AcroView operations on the menu bar, menus and menu items.
#include "core/FaultInjection.h"
#include "view/AcroViewOperations.h"
#include "view/Menus.h"

#include <cstring>

namespace host::acroview {

namespace {
// The one menubar handle is the address of the menus registry; the code here only compares it.
HostMenubar theMenubar() {
    return reinterpret_cast<HostMenubar>(&menus());
}

// A menubar argument passes only when it is that handle and the menubar is present.
void checkMenubar(HostMenubar menubar) {
    if (menubar == nullptr || menubar != theMenubar() || !menus().menubarPresent())
        raise(BadParameter);
}

// Null titles and names become empty strings.
const char* orEmpty(const char* text) {
    return text == nullptr ? "" : text;
}
} // namespace

HostMenubar GetMenubar() {
    faults().enter("HostAcroViewGetMenubar");
    return menus().menubarPresent() ? theMenubar() : nullptr;
}

HostMenu MenubarAcquireMenu(HostMenubar menubar, const char* name) {
    faults().enter("HostAcroViewMenubarAcquireMenu");
    checkMenubar(menubar);
    if (name == nullptr)
        raise(BadParameter);
    // An unknown name gives null without raising. Each menu found gets one more reference.
    Menu* menu = menus().find(name);
    if (menu == nullptr)
        return nullptr;
    ++menu->references;
    return menus().handleOf(menu);
}

int32_t MenubarGetMenuIndex(HostMenubar menubar, HostMenu menu) {
    faults().enter("HostAcroViewMenubarGetMenuIndex");
    checkMenubar(menubar);
    // A null menu gives -1 rather than an error.
    if (menu == nullptr)
        return -1;
    return menus().indexOnBar(menus().menu(menu));
}

void MenubarAddMenu(HostMenubar menubar, HostMenu menu, int32_t index) {
    faults().enter("HostAcroViewMenubarAddMenu");
    checkMenubar(menubar);
    menus().addToBar(menus().menu(menu), index);
}

HostMenu MenuNew(const char* title, const char* name, uint32_t extensionId) {
    faults().enter("HostAcroViewMenuNew");
    return menus().handleOf(menus().newMenu(orEmpty(title), orEmpty(name), extensionId));
}

uint32_t MenuGetTitle(HostMenu menu, char* buffer, uint32_t size) {
    faults().enter("HostAcroViewMenuGetTitle");
    const std::string& title = menus().menu(menu)->title;
    // With no buffer or a size of 0, nothing is written and 0 is returned.
    if (buffer == nullptr || size == 0)
        return 0;
    // At most size - 1 bytes are copied, followed by a terminator: the title File with size 3
    // writes Fi and returns 2, the count copied rather than the title's length.
    const size_t n = std::min<size_t>(title.size(), size - 1);
    std::memcpy(buffer, title.data(), n);
    buffer[n] = '\0';
    return static_cast<uint32_t>(n);
}

void MenuRelease(HostMenu menu) {
    faults().enter("HostAcroViewMenuRelease");
    menus().releaseMenu(menus().menu(menu));
}

HostMenuItem MenuItemNew(const char* title, const char* name, HostMenu submenu, uint16_t flag,
                         char shortcut, uint32_t modifiers, HBITMAP icon, uint32_t extensionId) {
    faults().enter("HostAcroViewMenuItemNew");
    // A null submenu makes a plain item.
    Menu* sub = submenu == nullptr ? nullptr : menus().menu(submenu);
    return menus().handleOf(menus().newItem(orEmpty(title), orEmpty(name), sub, flag, shortcut,
                                            modifiers, icon, extensionId));
}

void MenuAddItem(HostMenu menu, HostMenuItem item, int32_t index) {
    faults().enter("HostAcroViewMenuAddItem");
    menus().addItem(menus().menu(menu), menus().item(item), index);
}

void MenuItemRelease(HostMenuItem item) {
    faults().enter("HostAcroViewMenuItemRelease");
    menus().releaseItem(menus().item(item));
}

void MenuItemRemove(HostMenuItem item) {
    faults().enter("HostAcroViewMenuItemRemove");
    menus().removeItem(menus().item(item));
}

void MenuItemSetExecuteProc(HostMenuItem item, HostCallback proc, void* clientData) {
    faults().enter("HostAcroViewMenuItemSetExecuteProc");
    // Replaces any earlier procedure and client data pair.
    menus().item(item)->execute = {proc, clientData};
}

void MenuItemSetComputeEnabledProc(HostMenuItem item, HostCallback proc, void* clientData) {
    faults().enter("HostAcroViewMenuItemSetComputeEnabledProc");
    menus().item(item)->computeEnabled = {proc, clientData};
}

void MenuItemSetComputeMarkedProc(HostMenuItem item, HostCallback proc, void* clientData) {
    faults().enter("HostAcroViewMenuItemSetComputeMarkedProc");
    menus().item(item)->computeMarked = {proc, clientData};
}

} // namespace host::acroview
