// Resource ids of Brevolt's commands: the tool cursors, the toolbar, menu and popup bitmaps,
// and the texts of the menus, buttons and popup items.
#pragma once

// Cursors.
#define IDC_SCREEN_POINTER 223
#define IDC_SCREEN_RECT 232

// Bitmaps.
#define IDB_SCREEN_MANAGER 229
#define IDB_SELECT_OBJECT 230
#define IDB_SELECT_RECT 231
#define IDB_SCREEN_PREFERENCE 232
#define IDB_OBJECT_SETTINGS 233
#define IDB_ADD_TO_GROUP 234
#define IDB_OBJECT_PROPERTIES 236

// Strings.
#define IDS_SELECT_OBJECT 141
#define IDS_SELECT_RECT 142
#define IDS_TOP_MENU 163
#define IDS_SCREEN_SUBMENU 164
#define IDS_OBJECT_SETTINGS 167
#define IDS_SCREEN_MANAGER 168
#define IDS_SCREEN_PREFERENCE 169
#define IDS_ABOUT_SCREEN 170
#define IDS_VIEW_TOOLBAR 171
#define IDS_HIDE_TOOLBAR 172
#define IDS_ADD_TO_GROUP 173
#define IDS_OBJECT_PROPERTIES 203
