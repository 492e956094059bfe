// Loading a module's strings, bitmaps, cursors and icons; the cursor shown.
#include "GdiObjects.h"

#include "TextCompare.h"
#include <windows.h>

#include "win32/Modules.h"
#include "win32/ResourceTables.h"

#include <cstring>
#include <map>

using namespace win32;

namespace {

// An integer resource becomes "#<id>" and a name its lower-case form, so MAKEINTRESOURCE(7) and
// "#7" give the same key.
std::string nameOf(LPCSTR name) {
    return IS_INTRESOURCE(name) ? "#" + std::to_string(reinterpret_cast<ULONG_PTR>(name))
                                : lowerAscii(name);
}

// Cursors and icons are shared: loading the same resource again answers the same handle.
struct CursorTable {
    // Handles by module and by "cursor " or "icon " plus name, so a cursor and an icon with the
    // same id get different handles.
    std::map<std::pair<HINSTANCE, std::string>, HCURSOR> loaded;
    // What each handle was loaded from, answered by findCursorInfo.
    std::map<HCURSOR, CursorInfo> info;
    // Set by SetCursor; nothing checks that it is a loaded cursor.
    HCURSOR current = nullptr;
    // The next handle value; it grows by 2, so no value is given out twice.
    uintptr_t next = 0x30010;
    // Loaded cursors passed to DestroyCursor, in call order.
    std::vector<CursorInfo> sharedDestroyed;
};

CursorTable& cursors() {
    static CursorTable table;
    return table;
}

HCURSOR loadShared(HINSTANCE module, LPCSTR name, bool icon) {
    if (!name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // With a module, the resource must be in that module's table. Without one, any integer id is
    // accepted and every name is refused.
    if (module) {
        const ModuleResources* resources = findResources(module);
        bool found = resources && (icon ? resources->findIcon(name) : resources->findCursor(name));
        if (!found) {
            SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
            return nullptr;
        }
    } else if (!IS_INTRESOURCE(name)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    CursorTable& table = cursors();
    std::string key = (icon ? "icon " : "cursor ") + nameOf(name);
    // The first load makes the handle; each later load of the same module, kind and name answers
    // the same one.
    auto [it, added] = table.loaded.try_emplace({module, key}, nullptr);
    if (added) {
        it->second = reinterpret_cast<HCURSOR>(table.next);
        table.next += 2;
        table.info[it->second] = {module, nameOf(name), icon};
    }
    return it->second;
}

} // namespace

namespace win32 {

const CursorInfo* findCursorInfo(HCURSOR cursor) {
    auto it = cursors().info.find(cursor);
    return it == cursors().info.end() ? nullptr : &it->second;
}

const std::vector<CursorInfo>& sharedCursorsDestroyed() {
    return cursors().sharedDestroyed;
}

void clearSharedCursorsDestroyed() {
    cursors().sharedDestroyed.clear();
}

} // namespace win32

int LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int size) {
    const ModuleResources* resources = findResources(module);
    const std::string* text = resources ? resources->findString(id) : nullptr;
    // A null buffer answers 0 without setting the last error.
    if (!buffer)
        return 0;
    if (!text) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        if (size > 0)
            buffer[0] = '\0';
        return 0;
    }
    if (size == 0) {
        // Size 0 answers a pointer to the text itself, read-only (as Windows).
        const char* start = text->c_str();
        // The pointer written points into the module's table; it stays valid until the string is
        // replaced or dropResources removes the table. The answer is the full length.
        std::memcpy(buffer, &start, sizeof start);
        return static_cast<int>(text->size());
    }
    if (size < 0)
        return 0;
    // One byte is kept for the terminator: "Hello world" with size 5 copies "Hell" and answers 4,
    // and size 1 gives an empty string.
    size_t length = std::min(text->size(), static_cast<size_t>(size) - 1);
    std::memcpy(buffer, text->data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

HBITMAP LoadBitmapA(HINSTANCE module, LPCSTR name) {
    const ModuleResources* resources = module ? findResources(module) : nullptr;
    const BitmapResource* resource = resources && name ? resources->findBitmap(name) : nullptr;
    if (!resource) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    HGDIOBJ handle = createGdiObject(GdiKind::Bitmap, moduleOfAddress(__builtin_return_address(0)));
    Raster& raster = findGdiObject(handle)->raster;
    raster = Raster(resource->width, resource->height);
    for (int y = 0; y < resource->height; ++y)
        for (int x = 0; x < resource->width; ++x) {
            size_t index = static_cast<size_t>(y) * resource->width + x;
            // A resource with fewer pixels than width × height leaves the rest of the raster as it
            // was made.
            if (index < resource->pixels.size())
                raster.setPixel(x, y, resource->pixels[index]);
        }
    return static_cast<HBITMAP>(handle);
}

HCURSOR LoadCursorA(HINSTANCE module, LPCSTR name) {
    return loadShared(module, name, false);
}

HICON LoadIconA(HINSTANCE module, LPCSTR name) {
    return reinterpret_cast<HICON>(loadShared(module, name, true));
}

HCURSOR SetCursor(HCURSOR cursor) {
    // Any value is taken, null included; the one it replaces is answered.
    HCURSOR previous = cursors().current;
    cursors().current = cursor;
    return previous;
}

HCURSOR GetCursor(void) {
    return cursors().current;
}

// A loaded cursor is shared by everyone who loads it: Windows refuses to destroy it.
BOOL DestroyCursor(HCURSOR cursor) {
    // Every call fails. Only a handle from LoadCursorA is recorded; icons and unknown handles are
    // not.
    const CursorInfo* info = findCursorInfo(cursor);
    if (info && !info->icon)
        cursors().sharedDestroyed.push_back(*info);
    SetLastError(ERROR_INVALID_CURSOR_HANDLE);
    return FALSE;
}

// Loaded icons are shared resources too: destroying one succeeds and it stays valid.
BOOL DestroyIcon(HICON icon) {
    // A handle from LoadIconA or LoadCursorA answers TRUE; nothing is removed, so it keeps
    // working.
    return findCursorInfo(reinterpret_cast<HCURSOR>(icon)) ? TRUE : FALSE;
}
