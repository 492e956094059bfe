/*
 * Records the host UI objects made at load in three lists, so that TrapRemoveUiItems can give each
 * back at unload; null handles are skipped when recording.
 */
#include "TrapUiItems.h"

#include <vector>

namespace {
std::vector<HostMenuItem> g_MenuItems;
std::vector<HostToolButton> g_ToolButtons;
std::vector<HBITMAP> g_MenuBitmaps;
} // namespace

void KeepMenuItem(HostMenuItem item) {
    if (item != nullptr)
        g_MenuItems.push_back(item);
}

size_t KeptMenuItemCount() {
    return g_MenuItems.size();
}

// A count at or above the size leaves the list as it is; with five items, a count of three drops
// the last two.
void ForgetMenuItemsFrom(size_t count) {
    if (count < g_MenuItems.size())
        g_MenuItems.resize(count);
}

void KeepToolButton(HostToolButton button) {
    if (button != nullptr)
        g_ToolButtons.push_back(button);
}

void KeepMenuBitmap(HBITMAP bitmap) {
    if (bitmap != nullptr)
        g_MenuBitmaps.push_back(bitmap);
}

void TrapRemoveUiItems() {
    for (HBITMAP bitmap : g_MenuBitmaps)
        DeleteObject(bitmap);
    g_MenuBitmaps.clear();
    for (HostToolButton button : g_ToolButtons)
        HostAcroViewToolButtonDestroy(button);
    g_ToolButtons.clear();
    // Walks backward, so a nested item is removed before the item whose submenu holds it.
    for (auto item = g_MenuItems.rbegin(); item != g_MenuItems.rend(); ++item)
        HostAcroViewMenuItemRemove(*item);
    g_MenuItems.clear();
}
