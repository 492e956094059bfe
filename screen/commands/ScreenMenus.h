// Brevolt's submenu "HLVN:HalvornKelvost" in the shared top menu "HLVN:Halvorn Plug-Ins".
#pragma once

#include "host/Host.h"

constexpr int kScreenMenuItemCount = 6;

// The six command items, in menu order; null until made.
extern HostMenuItem g_ScreenMenuItems[kScreenMenuItemCount];

// Finds the shared top menu (or makes it before "Help") and hangs the submenu in it. A host
// error while building leaves the menus as far as they were built, without a message.
void AddScreenMenus();
// The command items and their separators.
void AddScreenMenuItems(HostMenu submenu);
// Removes the command items that exist.
void RemoveScreenMenuItems();
