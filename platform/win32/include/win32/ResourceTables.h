// The resource tables a module registers under its handle, usually from a static initializer of
// its resources/<plug-in>/ code:
//
//     static const bool registered = [] {
//         win32::resourcesOf(win32::moduleOfAddress(&registered)).string(139, "Stelvar Trap");
//         return true;
//     }();
//
// and the lookups of dialog templates and menus that the dialog and menu code makes.
#pragma once

#include "win32/CxxApi.h"
#include "win32/WinGdi.h"
#include "win32/WinUser.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace win32 {

struct WIN32_CXX_API BitmapResource {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels; // row by row from the top, width x height

    // A bitmap drawn by a generator: color(x, y) for every pixel.
    static BitmapResource drawn(int width, int height,
                                const std::function<COLORREF(int x, int y)>& color);
};

struct CursorResource {
    int width = 32;
    int height = 32;
    int hotX = 0;
    int hotY = 0;
};

struct DialogControl {
    int id = 0;
    std::string className; // "Button", "Edit", "ComboBox", "SysListView32", ...
    DWORD style = 0;       // as a resource compiler writes it: WS_VISIBLE included when shown
    DWORD exStyle = 0;
    std::string text;
    short x = 0, y = 0, cx = 0, cy = 0; // dialog units
    std::vector<std::string> items;     // initialisation data: combo items, added in order
};

struct DialogTemplate {
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string caption;
    std::string fontFace = "MS Shell Dlg";
    int fontPoints = 8;
    short x = 0, y = 0, cx = 0, cy = 0; // dialog units
    std::vector<DialogControl> controls;
};

struct MenuItemTemplate {
    std::string text; // empty with MF_SEPARATOR
    UINT id = 0;
    UINT flags = 0;
    std::vector<MenuItemTemplate> popup; // items of a submenu
};

struct MenuTemplate {
    std::vector<MenuItemTemplate> items;
};

class WIN32_CXX_API ModuleResources {
public:
    ModuleResources& string(UINT id, std::string text);
    ModuleResources& strings(std::initializer_list<std::pair<UINT, const char*>> table);
    ModuleResources& bitmap(UINT id, BitmapResource bitmap);
    ModuleResources& bitmap(const std::string& name, BitmapResource bitmap);
    ModuleResources& cursor(UINT id, CursorResource cursor);
    ModuleResources& icon(UINT id, CursorResource icon);
    ModuleResources& dialog(UINT id, DialogTemplate dialog);
    ModuleResources& menu(UINT id, MenuTemplate menu);

    // Lookups by MAKEINTRESOURCE id or by name (names match ignoring case); null when missing.
    const std::string* findString(UINT id) const;
    const BitmapResource* findBitmap(LPCSTR name) const;
    const CursorResource* findCursor(LPCSTR name) const;
    const CursorResource* findIcon(LPCSTR name) const;
    const DialogTemplate* findDialog(LPCSTR name) const;
    const MenuTemplate* findMenu(LPCSTR name) const;

private:
    std::map<UINT, std::string> strings_;
    std::map<std::string, BitmapResource> bitmaps_;
    std::map<std::string, CursorResource> cursors_;
    std::map<std::string, CursorResource> icons_;
    std::map<std::string, DialogTemplate> dialogs_;
    std::map<std::string, MenuTemplate> menus_;
};

// The tables of a module, made on first use.
WIN32_CXX_API ModuleResources& resourcesOf(HINSTANCE module);
// The tables of a module, or null when it registered none.
WIN32_CXX_API const ModuleResources* findResources(HINSTANCE module);
// Drops a module's tables (the module is unloaded).
WIN32_CXX_API void dropResources(HINSTANCE module);

WIN32_CXX_API const DialogTemplate* findDialogTemplate(HINSTANCE module, LPCSTR name);
WIN32_CXX_API const MenuTemplate* findMenuTemplate(HINSTANCE module, LPCSTR name);

// The module and resource id or name a cursor or icon was loaded from; module null for the
// system's shared cursors.
struct CursorInfo {
    HINSTANCE module;
    std::string name; // "#32649" for an id
    bool icon;
};
WIN32_CXX_API const CursorInfo* findCursorInfo(HCURSOR cursor);

// Every cursor from LoadCursor is shared (the system's and a module's alike): DestroyCursor of
// one answers FALSE, leaves it valid, and is recorded here, in call order, so that a test can
// see a plug-in destroying what it does not own.
WIN32_CXX_API const std::vector<CursorInfo>& sharedCursorsDestroyed();
WIN32_CXX_API void clearSharedCursorsDestroyed();

} // namespace win32
