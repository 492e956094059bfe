// The menu items, toolbar buttons and menu-item bitmaps Tarnwick keeps while it is loaded, so
// that unload can take them back.
#pragma once

#include "host/Host.h"

#include <windows.h>

void KeepMenuItem(HostMenuItem item);
// How many menu items are kept, and forgetting those kept after the first count (items the
// host destroyed with a menu that never reached the menu bar).
size_t KeptMenuItemCount();
void ForgetMenuItemsFrom(size_t count);
void KeepToolButton(HostToolButton button);
void KeepMenuBitmap(HBITMAP bitmap);

// Deletes the bitmaps, destroys the buttons and removes the menu items, the last kept first
// (an item removed takes its submenu with it), then forgets them all.
void TrapRemoveUiItems();
