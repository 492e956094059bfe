/*
 * Holds one resource table per module, filled by chained calls such as
 * resourcesOf(module).string(1, "Open").bitmap(2, ...), and answers lookups by id or name. Strings
 * are kept by number; bitmaps, cursors, icons, dialogs and menus are kept by a text key that lets
 * ids and names share one map. resourcesOf makes a table on first use and findResources never
 * does; dropResources deletes a module's table and every lookup result taken from it.
 */
#include "win32/ResourceTables.h"

#include "TextCompare.h"

#include <memory>

namespace win32 {
namespace {

// Ids are kept as "#<id>", names in lower case, so that one map serves both.
std::string keyOf(LPCSTR name) {
    // MAKEINTRESOURCE(5), id 5 and the name "#5" all give "#5"; "Logo" and "LOGO" both give
    // "logo".
    if (IS_INTRESOURCE(name))
        return "#" + std::to_string(reinterpret_cast<ULONG_PTR>(name));
    return lowerAscii(name);
}

std::string keyOf(UINT id) {
    return "#" + std::to_string(id);
}

template <typename T> const T* lookup(const std::map<std::string, T>& map, LPCSTR name) {
    // A null name finds nothing rather than reading as id 0.
    if (!name)
        return nullptr;
    auto it = map.find(keyOf(name));
    return it == map.end() ? nullptr : &it->second;
}

// Each table sits behind a unique_ptr, so it keeps its address while other modules are added.
std::map<HINSTANCE, std::unique_ptr<ModuleResources>>& tables() {
    static std::map<HINSTANCE, std::unique_ptr<ModuleResources>> map;
    return map;
}

} // namespace

BitmapResource BitmapResource::drawn(int width, int height,
                                     const std::function<COLORREF(int, int)>& color) {
    BitmapResource bitmap{width, height, {}};
    bitmap.pixels.reserve(static_cast<size_t>(width) * height);
    // color is called once per pixel, rows top to bottom and left to right, which is the y × width
    // + x order LoadBitmapA reads back.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.pixels.push_back(color(x, y));
    return bitmap;
}

ModuleResources& ModuleResources::string(UINT id, std::string text) {
    // Setting an id again replaces its text, as later entries given to strings() do.
    strings_[id] = std::move(text);
    return *this;
}

ModuleResources&
ModuleResources::strings(std::initializer_list<std::pair<UINT, const char*>> table) {
    for (auto& [id, text] : table)
        strings_[id] = text;
    return *this;
}

ModuleResources& ModuleResources::bitmap(UINT id, BitmapResource bitmap) {
    bitmaps_[keyOf(id)] = std::move(bitmap);
    return *this;
}

ModuleResources& ModuleResources::bitmap(const std::string& name, BitmapResource bitmap) {
    // Named bitmaps are stored in lower case, the form lookup searches for.
    bitmaps_[lowerAscii(name)] = std::move(bitmap);
    return *this;
}

ModuleResources& ModuleResources::cursor(UINT id, CursorResource cursor) {
    cursors_[keyOf(id)] = cursor;
    return *this;
}

ModuleResources& ModuleResources::icon(UINT id, CursorResource icon) {
    icons_[keyOf(id)] = icon;
    return *this;
}

ModuleResources& ModuleResources::dialog(UINT id, DialogTemplate dialog) {
    dialogs_[keyOf(id)] = std::move(dialog);
    return *this;
}

ModuleResources& ModuleResources::menu(UINT id, MenuTemplate menu) {
    menus_[keyOf(id)] = std::move(menu);
    return *this;
}

const std::string* ModuleResources::findString(UINT id) const {
    auto it = strings_.find(id);
    return it == strings_.end() ? nullptr : &it->second;
}

const BitmapResource* ModuleResources::findBitmap(LPCSTR name) const {
    return lookup(bitmaps_, name);
}
const CursorResource* ModuleResources::findCursor(LPCSTR name) const {
    return lookup(cursors_, name);
}
const CursorResource* ModuleResources::findIcon(LPCSTR name) const {
    return lookup(icons_, name);
}
const DialogTemplate* ModuleResources::findDialog(LPCSTR name) const {
    return lookup(dialogs_, name);
}
const MenuTemplate* ModuleResources::findMenu(LPCSTR name) const {
    return lookup(menus_, name);
}

ModuleResources& resourcesOf(HINSTANCE module) {
    // operator[] adds an empty slot for an unknown module, which is filled here.
    auto& table = tables()[module];
    if (!table)
        table = std::make_unique<ModuleResources>();
    return *table;
}

const ModuleResources* findResources(HINSTANCE module) {
    auto it = tables().find(module);
    return it == tables().end() ? nullptr : it->second.get();
}

void dropResources(HINSTANCE module) {
    tables().erase(module);
}

const DialogTemplate* findDialogTemplate(HINSTANCE module, LPCSTR name) {
    const ModuleResources* resources = findResources(module);
    return resources ? resources->findDialog(name) : nullptr;
}

const MenuTemplate* findMenuTemplate(HINSTANCE module, LPCSTR name) {
    const ModuleResources* resources = findResources(module);
    return resources ? resources->findMenu(name) : nullptr;
}

} // namespace win32
