/*
 * Appends a separator item, labelled "-" and owned by the extension id, to a host menu and
 * releases the item.
 */
#include "MenuSeparator.h"

#include "PluginStartup.h"

void AddMenuSeparator(HostMenu menu) {
    HostMenuItem item =
        HostAcroViewMenuItemNew("-", nullptr, nullptr, 1, 0, 0, nullptr, gExtensionId);
    HostAcroViewMenuAddItem(menu, item, 9999); // 9999 appends
    HostAcroViewMenuItemRelease(item);
}
