// Resource ids of the add-to-group dialog and of its popup menu.
#pragma once

#include <windows.h>

constexpr UINT IDD_ADD_TO_GROUP = 211;
// One popup whose only item is "View".
constexpr UINT IDR_GROUP_INFO_VIEW_MENU = 240;

// The groups of the document, one row each.
constexpr int IDC_GROUP_LIST = 1105;
// "View": the chosen group's settings; also the item of the popup menu.
constexpr int IDC_VIEW_GROUP = 3;
