// Brevolt's user interface in the host: built at init, taken down at unload. The tools and
// the selection server stay registered, and the menus keep the submenu.
#pragma once

// Registers the tool registration for the host's notification 0, makes the command callbacks,
// adds the toolbar buttons when the host allows editing, and builds the menus.
void BuildScreenUI();
// Unregisters the notification-0 handler, destroys the command callbacks and removes the
// toolbar buttons, their bitmaps and the command menu items.
void TeardownScreenUI();
void RemoveScreenUI();
