/*
 * Keeps one process-wide GdiState, built on first use. It holds the table of GDI objects, the
 * pixels of window client areas, and the journal of drawing calls. Handles come from a counter and
 * map to owned GdiObjects. surfaceOf takes window and paint contexts to a per-window raster,
 * resized to the client area at each lookup, and memory contexts to their selected bitmap's
 * raster. Drawing calls append to the journal, which readers filter by context or window. resetGdi
 * empties everything but stock objects.
 */
#include "GdiObjects.h"
#include "WindowTable.h"

#include <windows.h>

#include <algorithm>

namespace win32 {
namespace {

// What a few paints of a busy window call, many times over.
constexpr size_t kDefaultJournalLimit = 8192;

struct GdiState {
    std::map<HGDIOBJ, std::unique_ptr<GdiObject>> objects;
    std::map<HWND, std::unique_ptr<Raster>> windowRasters;
    std::vector<GdiCall> journal;
    // A limit of 0 turns trimming off, and the journal grows without bound.
    size_t journalLimit = kDefaultJournalLimit;
    // The next handle value. It only grows and is not reset, so a destroyed handle is not handed
    // out again and a stale lookup fails rather than finding a newer object.
    uintptr_t next = 0x20010;
};

GdiState& state() {
    static GdiState gdi;
    return gdi;
}

} // namespace

GdiObject* findGdiObject(HGDIOBJ handle) {
    auto& objects = state().objects;
    auto it = objects.find(handle);
    return it == objects.end() ? nullptr : it->second.get();
}

GdiObject* findGdiObject(HGDIOBJ handle, GdiKind kind) {
    GdiObject* object = findGdiObject(handle);
    return object && object->kind == kind ? object : nullptr;
}

HGDIOBJ createGdiObject(GdiKind kind, HINSTANCE module) {
    GdiState& s = state();
    auto object = std::make_unique<GdiObject>();
    object->kind = kind;
    object->module = module;
    HGDIOBJ handle = reinterpret_cast<HGDIOBJ>(s.next);
    s.next += 4;
    // Handles step by four from a fixed start, so each is distinct.
    s.objects[handle] = std::move(object);
    return handle;
}

void destroyGdiObject(HGDIOBJ handle) {
    // Destroying an unknown handle does nothing. Nothing here clears a context's reference to the
    // object.
    state().objects.erase(handle);
}

Raster* rasterOfWindow(HWND window) {
    const Window* record = findWindow(window);
    if (!record)
        return nullptr;
    auto& rasters = state().windowRasters;
    auto it = rasters.find(window);
    if (it == rasters.end()) {
        // A window on its way out shows nothing more: drawing into it makes no pixels that
        // would outlive it.
        if (record->destroying)
            return nullptr;
        // The raster is made at the first drawing, empty, and sized just below.
        it = rasters.emplace(window, std::make_unique<Raster>()).first;
    }
    RECT client{};
    GetClientRect(window, &client);
    Raster& raster = *it->second;
    // The raster follows the client size at every lookup, so a resized window's next drawing uses
    // the new size.
    if (raster.width() != client.right || raster.height() != client.bottom)
        raster.resize(client.right, client.bottom);
    return &raster;
}

void forgetWindowRaster(HWND window) {
    state().windowRasters.erase(window);
}

Raster* surfaceOf(DeviceContext& dc) {
    switch (dc.kind) {
    case DeviceContext::Window:
    case DeviceContext::Paint:
        return rasterOfWindow(dc.window);
    case DeviceContext::OwnRaster:
        return dc.ownRaster.get();
    case DeviceContext::Memory:
        if (GdiObject* bitmap = findGdiObject(dc.bitmap, GdiKind::Bitmap))
            return &bitmap->raster;
        return nullptr;
    }
    // Reached only for a kind value outside the enumeration.
    return nullptr;
}

void recordGdiCall(HDC dc, const char* function, std::string arguments) {
    GdiObject* object = findGdiObject(dc, GdiKind::DeviceContext);
    // The window is stored with the call, so gdiCallsOn still finds it after the context is gone.
    HWND window = object ? object->dc.window : nullptr;
    GdiState& s = state();
    // Once the journal holds twice the limit the older half goes, so each call is moved at
    // most once.
    if (s.journalLimit != 0 && s.journal.size() >= 2 * s.journalLimit)
        s.journal.erase(s.journal.begin(),
                        s.journal.begin() + static_cast<std::ptrdiff_t>(s.journalLimit));
    // With the default limit of 8192, the journal grows to 16384 entries. The next call erases the
    // oldest 8192 and appends, leaving 8193, so between limit and twice the limit calls are kept.
    s.journal.push_back({dc, window, function, std::move(arguments)});
}

void resetGdi() {
    GdiState& s = state();
    for (auto it = s.objects.begin(); it != s.objects.end();)
        it = it->second->stock ? std::next(it) : s.objects.erase(it);
    s.windowRasters.clear();
    s.journal.clear();
    s.journalLimit = kDefaultJournalLimit;
}

const std::vector<GdiCall>& gdiJournal() {
    return state().journal;
}

size_t gdiJournalLimit() {
    return state().journalLimit;
}

void setGdiJournalLimit(size_t calls) {
    state().journalLimit = calls;
}

std::vector<GdiCall> gdiCallsOf(HDC dc) {
    std::vector<GdiCall> result;
    std::copy_if(state().journal.begin(), state().journal.end(), std::back_inserter(result),
                 [&](const GdiCall& call) { return call.dc == dc; });
    return result;
}

std::vector<GdiCall> gdiCallsOn(HWND window) {
    std::vector<GdiCall> result;
    std::copy_if(state().journal.begin(), state().journal.end(), std::back_inserter(result),
                 [&](const GdiCall& call) { return call.window == window; });
    return result;
}

void clearGdiJournal() {
    state().journal.clear();
}

size_t liveGdiObjects(GdiKind kind, HINSTANCE module) {
    return static_cast<size_t>(
        std::count_if(state().objects.begin(), state().objects.end(), [&](const auto& entry) {
            const GdiObject& object = *entry.second;
            // A null module counts the kind's objects from every module. Stock objects are never
            // counted.
            return object.kind == kind && !object.stock && (!module || object.module == module);
        }));
}

// Unlike rasterOfWindow, this neither creates nor resizes the raster: a window never drawn gives
// null.
const Raster* windowRaster(HWND window) {
    auto& rasters = state().windowRasters;
    auto it = rasters.find(window);
    return it == rasters.end() ? nullptr : it->second.get();
}

const Raster* bitmapRaster(HBITMAP bitmap) {
    GdiObject* object = findGdiObject(bitmap, GdiKind::Bitmap);
    return object ? &object->raster : nullptr;
}

const Raster* dcRaster(HDC dc) {
    GdiObject* object = findGdiObject(dc, GdiKind::DeviceContext);
    // This goes through surfaceOf, so for a window context it may create or resize the window's
    // raster.
    return object ? surfaceOf(object->dc) : nullptr;
}

} // namespace win32
