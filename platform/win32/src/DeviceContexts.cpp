// Device contexts and the objects selected into them.
#include "GdiFormat.h"
#include "GdiObjects.h"
#include "Painting.h"

#include "win32/Modules.h"

#include <cstring>

using namespace win32;

namespace {

// Finds the module whose code made the call from its return address, so each new object is created
// for that module.
HINSTANCE caller(void* returnAddress) {
    return moduleOfAddress(returnAddress);
}

// Answers null when the handle is not a live device context; every public entry below checks this
// before touching the context.
DeviceContext* findDC(HDC dc) {
    GdiObject* object = findGdiObject(dc, GdiKind::DeviceContext);
    return object ? &object->dc : nullptr;
}

// The one-pixel bitmap every memory context starts with, shared by all of them.
HBITMAP defaultBitmap() {
    // Made once, on first use. It is marked stock, so SelectObject never links it to a single
    // context and DeleteObject leaves it in place.
    static HBITMAP bitmap = [] {
        HGDIOBJ handle = createGdiObject(GdiKind::Bitmap, nullptr);
        findGdiObject(handle)->stock = true;
        findGdiObject(handle)->raster = Raster(1, 1, RGB(0, 0, 0));
        return static_cast<HBITMAP>(handle);
    }();
    return bitmap;
}

// Every context starts with the white brush, the system font and the black pen. Only memory
// contexts also get a bitmap, the shared one-pixel default.
HDC createDC(DeviceContext::Kind kind, HWND window, HINSTANCE module) {
    HDC handle = static_cast<HDC>(createGdiObject(GdiKind::DeviceContext, module));
    DeviceContext& dc = findGdiObject(handle)->dc;
    dc.kind = kind;
    dc.window = window;
    dc.brush = GetStockObject(WHITE_BRUSH);
    dc.font = GetStockObject(SYSTEM_FONT);
    dc.pen = GetStockObject(BLACK_PEN);
    if (kind == DeviceContext::Memory)
        dc.bitmap = defaultBitmap();
    return handle;
}

// Clears the back-link of each object still selected into this context, so DeleteObject can delete
// those objects once the context is gone. It reads the context's slots, so it must run before the
// context is destroyed.
void releaseSelections(HDC handle) {
    DeviceContext* dc = findDC(handle);
    if (!dc)
        return;
    for (HGDIOBJ selected : {static_cast<HGDIOBJ>(dc->bitmap), dc->brush, dc->font, dc->pen})
        if (GdiObject* object = findGdiObject(selected); object && object->selectedInto == handle)
            object->selectedInto = nullptr;
}

// Stock objects belong to no module, and DeleteObject never destroys them.
HGDIOBJ stockObject(GdiKind kind, COLORREF color) {
    HGDIOBJ handle = createGdiObject(kind, nullptr);
    GdiObject* object = findGdiObject(handle);
    object->stock = true;
    object->color = color;
    return handle;
}

// SetBkColor and SetTextColor: records the call, keeps the colour's RGB part and answers the
// one it replaces.
COLORREF setColour(HDC handle, COLORREF DeviceContext::*slot, const char* call, COLORREF color) {
    DeviceContext* dc = findDC(handle);
    // A handle that is not a context answers CLR_INVALID, not a colour, and no call is recorded.
    if (!dc)
        return CLR_INVALID;
    recordGdiCall(handle, call, formatColor(color));
    COLORREF previous = dc->*slot;
    dc->*slot = color & 0xFFFFFF;
    return previous;
}

} // namespace

namespace win32 {

HDC createRasterDC(int width, int height) {
    HDC handle = createDC(DeviceContext::OwnRaster, nullptr, caller(__builtin_return_address(0)));
    findDC(handle)->ownRaster = std::make_unique<Raster>(width, height);
    return handle;
}

} // namespace win32

// Each call makes a new context for the window and ReleaseDC destroys it, so the two calls must be
// paired.
HDC GetDC(HWND window) {
    if (!IsWindow(window))
        return nullptr;
    HDC dc = createDC(DeviceContext::Window, window, caller(__builtin_return_address(0)));
    recordGdiCall(dc, "GetDC", formatHandle(window));
    return dc;
}

// The window argument is ignored. Any live context handle is released, and a handle that is not a
// context answers 0.
int ReleaseDC(HWND, HDC dc) {
    if (!findDC(dc))
        return 0;
    recordGdiCall(dc, "ReleaseDC", "");
    releaseSelections(dc);
    destroyGdiObject(dc);
    return 1;
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
    if (!IsWindow(window) || !paint)
        return nullptr;
    HDC dc = createDC(DeviceContext::Paint, window, caller(__builtin_return_address(0)));
    std::memset(paint, 0, sizeof *paint);
    paint->hdc = dc;
    // The whole client area is reported as the paint rectangle, whatever part was invalidated. The
    // memset leaves fErase FALSE. It becomes TRUE only when an erase was asked and WM_ERASEBKGND
    // answered zero, telling the caller the background is still unerased.
    GetClientRect(window, &paint->rcPaint);
    // Painting validates the window; an erase asked by the invalidation happens first.
    if (validateForPaint(window))
        paint->fErase =
            SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
    recordGdiCall(dc, "BeginPaint", formatRect(paint->rcPaint));
    return dc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* paint) {
    if (!paint || !findDC(paint->hdc))
        return FALSE;
    recordGdiCall(paint->hdc, "EndPaint", "");
    releaseSelections(paint->hdc);
    destroyGdiObject(paint->hdc);
    return TRUE;
}

// The source context is only recorded. The new memory context starts with the shared one-pixel
// bitmap, not anything taken from dc.
HDC CreateCompatibleDC(HDC dc) {
    HDC memory = createDC(DeviceContext::Memory, nullptr, caller(__builtin_return_address(0)));
    recordGdiCall(memory, "CreateCompatibleDC", formatHandle(dc));
    return memory;
}

BOOL DeleteDC(HDC dc) {
    if (!findDC(dc))
        return FALSE;
    recordGdiCall(dc, "DeleteDC", "");
    releaseSelections(dc);
    destroyGdiObject(dc);
    return TRUE;
}

// The new bitmap is all black; only its size comes from the arguments.
HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
    if (width <= 0 || height <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    HGDIOBJ handle = createGdiObject(GdiKind::Bitmap, caller(__builtin_return_address(0)));
    findGdiObject(handle)->raster = Raster(width, height, RGB(0, 0, 0));
    return static_cast<HBITMAP>(handle);
}

HBRUSH CreateSolidBrush(COLORREF color) {
    HGDIOBJ handle = createGdiObject(GdiKind::Brush, caller(__builtin_return_address(0)));
    findGdiObject(handle)->color = color & 0xFFFFFF;
    return static_cast<HBRUSH>(handle);
}

HPEN CreatePen(int style, int, COLORREF color) {
    HGDIOBJ handle = createGdiObject(GdiKind::Pen, caller(__builtin_return_address(0)));
    findGdiObject(handle)->color = color & 0xFFFFFF;
    findGdiObject(handle)->penStyle = style;
    return static_cast<HPEN>(handle);
}

// Only the height, width, escapement, weight and face are kept; the other arguments are ignored.
HFONT CreateFontA(int height, int width, int escapement, int, int weight, DWORD, DWORD, DWORD,
                  DWORD, DWORD, DWORD, DWORD, DWORD, LPCSTR face) {
    HGDIOBJ handle = createGdiObject(GdiKind::Font, caller(__builtin_return_address(0)));
    FontInfo& font = findGdiObject(handle)->font;
    // Height 0 takes the default size; a negative height is a character height.
    font.height = height == 0 ? 16 : (height < 0 ? -height : height);
    font.width = width;
    font.escapement = escapement;
    font.weight = weight;
    font.face = face ? face : "";
    return static_cast<HFONT>(handle);
}

HGDIOBJ GetStockObject(int index) {
    // Each stock object is made once, on the first call. The null brush stores CLR_INVALID as its
    // colour. DEFAULT_GUI_FONT shares the system font, and any other index answers null.
    static HGDIOBJ whiteBrush = stockObject(GdiKind::Brush, RGB(255, 255, 255));
    static HGDIOBJ blackBrush = stockObject(GdiKind::Brush, RGB(0, 0, 0));
    static HGDIOBJ nullBrush = stockObject(GdiKind::Brush, CLR_INVALID);
    static HGDIOBJ blackPen = stockObject(GdiKind::Pen, RGB(0, 0, 0));
    static HGDIOBJ systemFont = stockObject(GdiKind::Font, 0);
    switch (index) {
    case WHITE_BRUSH:
        return whiteBrush;
    case BLACK_BRUSH:
        return blackBrush;
    case NULL_BRUSH:
        return nullBrush;
    case BLACK_PEN:
        return blackPen;
    case SYSTEM_FONT:
    case DEFAULT_GUI_FONT:
        return systemFont;
    default:
        return nullptr;
    }
}

HGDIOBJ SelectObject(HDC handle, HGDIOBJ object) {
    DeviceContext* dc = findDC(handle);
    GdiObject* selected = findGdiObject(object);
    if (!dc || !selected || selected->kind == GdiKind::DeviceContext) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    HGDIOBJ* slot = nullptr;
    switch (selected->kind) {
    case GdiKind::Bitmap:
        // A bitmap goes into one memory context at a time, as on Windows.
        if (dc->kind != DeviceContext::Memory ||
            (!selected->stock && selected->selectedInto && selected->selectedInto != handle))
            return nullptr;
        slot = reinterpret_cast<HGDIOBJ*>(&dc->bitmap);
        break;
    case GdiKind::Brush:
        slot = &dc->brush;
        break;
    case GdiKind::Font:
        slot = &dc->font;
        break;
    case GdiKind::Pen:
        slot = &dc->pen;
        break;
    default:
        return nullptr;
    }
    // The replaced object's back-link is cleared only when it points at this context. Reselecting
    // the same object clears its link and then sets it again. Stock objects are never linked, so
    // one stock object can sit in many contexts.
    HGDIOBJ previous = *slot;
    if (GdiObject* old = findGdiObject(previous); old && old->selectedInto == handle)
        old->selectedInto = nullptr;
    *slot = object;
    if (!selected->stock)
        selected->selectedInto = handle;
    recordGdiCall(handle, "SelectObject", formatHandle(object));
    // The replaced object is answered so the caller can select it back before deleting its own
    // object.
    return previous;
}

BOOL DeleteObject(HGDIOBJ handle) {
    GdiObject* object = findGdiObject(handle);
    if (!object || object->kind == GdiKind::DeviceContext)
        return FALSE;
    if (object->stock)
        return TRUE;
    // An object still selected into a context is not deleted (as on Windows).
    if (object->selectedInto && findDC(object->selectedInto))
        return FALSE;
    destroyGdiObject(handle);
    return TRUE;
}

// Memory contexts answer OBJ_MEMDC; window, paint and own-raster contexts answer OBJ_DC.
DWORD GetObjectType(HGDIOBJ handle) {
    const GdiObject* object = findGdiObject(handle);
    if (!object)
        return 0;
    switch (object->kind) {
    case GdiKind::DeviceContext:
        return object->dc.kind == DeviceContext::Memory ? OBJ_MEMDC : OBJ_DC;
    case GdiKind::Bitmap:
        return OBJ_BITMAP;
    case GdiKind::Brush:
        return OBJ_BRUSH;
    case GdiKind::Font:
        return OBJ_FONT;
    case GdiKind::Pen:
        return OBJ_PEN;
    }
    return 0;
}

// Only bitmaps are described and other objects answer 0. A null buffer asks for the size needed.
int GetObjectA(HGDIOBJ handle, int size, LPVOID buffer) {
    GdiObject* object = findGdiObject(handle, GdiKind::Bitmap);
    if (!object)
        return 0;
    if (!buffer)
        return sizeof(BITMAP);
    if (size < static_cast<int>(sizeof(BITMAP)))
        return 0;
    // Every bitmap is reported with 24 bits per pixel and one plane, with each row padded to 4
    // bytes. A width of 10 gives (240 + 31) / 32 * 4 = 32 bytes per row.
    BITMAP bitmap{0,
                  object->raster.width(),
                  object->raster.height(),
                  ((object->raster.width() * 24 + 31) / 32) * 4,
                  1,
                  24,
                  nullptr};
    std::memcpy(buffer, &bitmap, sizeof bitmap);
    return sizeof(BITMAP);
}

int SetBkMode(HDC handle, int mode) {
    DeviceContext* dc = findDC(handle);
    // A mode other than TRANSPARENT or OPAQUE is refused with 0 and leaves the current mode
    // unchanged.
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    recordGdiCall(handle, "SetBkMode", mode == TRANSPARENT ? "TRANSPARENT" : "OPAQUE");
    int previous = dc->bkMode;
    dc->bkMode = mode;
    return previous;
}

int GetBkMode(HDC handle) {
    DeviceContext* dc = findDC(handle);
    return dc ? dc->bkMode : 0;
}

COLORREF SetBkColor(HDC handle, COLORREF color) {
    return setColour(handle, &DeviceContext::bkColor, "SetBkColor", color);
}

COLORREF GetBkColor(HDC handle) {
    DeviceContext* dc = findDC(handle);
    return dc ? dc->bkColor : CLR_INVALID;
}

COLORREF SetTextColor(HDC handle, COLORREF color) {
    return setColour(handle, &DeviceContext::textColor, "SetTextColor", color);
}

COLORREF GetTextColor(HDC handle) {
    DeviceContext* dc = findDC(handle);
    return dc ? dc->textColor : CLR_INVALID;
}
