// Drawing calls: each is journalled with its arguments and drawn into the context's raster.
// Text takes one cell of the font's fixed width per character (the extent
// GetTextExtentPoint32A answers), each drawn with its glyph.
#include "GdiFormat.h"
#include "GdiObjects.h"
#include "GlyphText.h"

#include <string_view>

using namespace win32;

namespace {

// Resolves a handle to its device context only when the table holds a DeviceContext-kind object
// under it. An unknown handle, or one naming a brush, font or other kind, gives null, and each
// drawing call below turns that into its failure return.
DeviceContext* findDC(HDC dc) {
    GdiObject* object = findGdiObject(dc, GdiKind::DeviceContext);
    return object ? &object->dc : nullptr;
}

// Names the four raster operations BitBlt acts on, for the journal. Any other code is journalled
// as its decimal value.
std::string ropName(DWORD rop) {
    switch (rop) {
    case SRCCOPY:
        return "SRCCOPY";
    case PATCOPY:
        return "PATCOPY";
    case BLACKNESS:
        return "BLACKNESS";
    case WHITENESS:
        return "WHITENESS";
    default:
        return std::to_string(rop);
    }
}

// With no font selected, an unknown handle, or a stock font, the result is a default FontInfo: 16
// high, width 0, upright, normal weight. The static outlives every call, so the returned reference
// stays valid.
const FontInfo& fontOf(const DeviceContext& dc) {
    static const FontInfo systemFont;
    GdiObject* font = findGdiObject(dc.font, GdiKind::Font);
    return font && !font->stock ? font->font : systemFont;
}

// A font with no width set gets half its height, rounded up. The default 16-high font gives an 8
// by 16 cell; a height of 15 gives (15 + 1) / 2 = 8.
SIZE cellOf(const FontInfo& font) {
    return {font.width > 0 ? font.width : (font.height + 1) / 2, font.height};
}

// Null text gives an empty view. A negative length reads up to the terminating NUL; otherwise
// exactly length bytes are taken, NULs included.
std::string_view textOf(LPCSTR text, int length) {
    if (!text)
        return {};
    return length < 0 ? std::string_view(text)
                      : std::string_view(text, static_cast<size_t>(length));
}

} // namespace

// For an unknown handle the empty DeviceContext has a null font handle, so fontOf falls back to
// the system font.
SIZE win32::textCellOf(HDC handle) {
    static const DeviceContext noContext;
    const DeviceContext* dc = findDC(handle);
    return cellOf(fontOf(dc ? *dc : noContext));
}

// The call is journalled before the surface is checked. So a context with no raster, or a point
// outside it, is still recorded, though it returns CLR_INVALID. The top byte of the colour is
// dropped both in the pixel stored and in the value returned.
COLORREF SetPixel(HDC handle, int x, int y, COLORREF color) {
    DeviceContext* dc = findDC(handle);
    if (!dc)
        return CLR_INVALID;
    recordGdiCall(handle, "SetPixel",
                  joinArguments({std::to_string(x), std::to_string(y), formatColor(color)}));
    Raster* surface = surfaceOf(*dc);
    if (!surface || !surface->contains(x, y))
        return CLR_INVALID;
    surface->setPixel(x, y, color & 0xFFFFFF);
    return color & 0xFFFFFF;
}

// Reads are not journalled. A null or unknown context, or one with no raster, gives CLR_INVALID.
COLORREF GetPixel(HDC handle, int x, int y) {
    DeviceContext* dc = findDC(handle);
    Raster* surface = dc ? surfaceOf(*dc) : nullptr;
    return surface ? surface->pixel(x, y) : CLR_INVALID;
}

// Returns 1 once journalled even when nothing is drawn. That happens with no raster, or a brush
// whose colour is CLR_INVALID.
int FillRect(HDC handle, const RECT* rect, HBRUSH brush) {
    DeviceContext* dc = findDC(handle);
    GdiObject* fill = findGdiObject(brush, GdiKind::Brush);
    if (!dc || !rect || !fill)
        return 0;
    recordGdiCall(handle, "FillRect", joinArguments({formatRect(*rect), formatHandle(brush)}));
    if (Raster* surface = surfaceOf(*dc); surface && fill->color != CLR_INVALID)
        surface->fill(*rect, fill->color);
    return 1;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD rop) {
    DeviceContext* to = findDC(dest);
    // A source context is required only for SRCCOPY. The fill operations accept a null or unknown
    // source.
    DeviceContext* from = source ? findDC(source) : nullptr;
    if (!to || (rop == SRCCOPY && !from))
        return FALSE;
    recordGdiCall(dest, "BitBlt",
                  joinArguments({std::to_string(x), std::to_string(y), std::to_string(width),
                                 std::to_string(height), formatHandle(source),
                                 std::to_string(sourceX), std::to_string(sourceY), ropName(rop)}));
    // With no target raster the call is still journalled and reports success.
    Raster* target = surfaceOf(*to);
    if (!target)
        return TRUE;
    switch (rop) {
    case SRCCOPY: {
        // from is non-null here, because SRCCOPY without a source was already rejected.
        Raster* origin = surfaceOf(*from);
        if (!origin)
            return TRUE;
        // A negative width or height draws nothing, as the loops never run. Source pixels that
        // read as CLR_INVALID are skipped, leaving the target pixel as it was.
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column) {
                COLORREF color = origin->pixel(sourceX + column, sourceY + row);
                if (color != CLR_INVALID)
                    target->setPixel(x + column, y + row, color);
            }
        return TRUE;
    }
    case BLACKNESS:
    case WHITENESS:
        // The fill rectangle excludes its right and bottom edges: x = 10 with width 5 gives left
        // 10 and right 15, five columns.
        target->fill({x, y, x + width, y + height},
                     rop == BLACKNESS ? RGB(0, 0, 0) : RGB(255, 255, 255));
        return TRUE;
    case PATCOPY:
        // PATCOPY paints with the brush selected into the destination context. With no such brush,
        // or one whose colour is CLR_INVALID, the target is left unchanged.
        if (GdiObject* brush = findGdiObject(to->brush, GdiKind::Brush);
            brush && brush->color != CLR_INVALID)
            target->fill({x, y, x + width, y + height}, brush->color);
        return TRUE;
    // Other raster codes are journalled and reported as success without drawing.
    default:
        return TRUE;
    }
}

BOOL TransparentBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX,
                    int sourceY, int sourceWidth, int sourceHeight, UINT transparent) {
    DeviceContext* to = findDC(dest);
    DeviceContext* from = findDC(source);
    // Unlike BitBlt, an unknown context or any negative size sets ERROR_INVALID_PARAMETER. Such
    // calls are not journalled.
    if (!to || !from || width < 0 || height < 0 || sourceWidth < 0 || sourceHeight < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    recordGdiCall(
        dest, "TransparentBlt",
        joinArguments({std::to_string(x), std::to_string(y), std::to_string(width),
                       std::to_string(height), formatHandle(source), std::to_string(sourceX),
                       std::to_string(sourceY), std::to_string(sourceWidth),
                       std::to_string(sourceHeight), formatColor(transparent)}));
    Raster* target = surfaceOf(*to);
    Raster* origin = surfaceOf(*from);
    // Zero sizes leave here, so the divisions by width and height below never divide by zero.
    if (!target || !origin || width == 0 || height == 0)
        return TRUE;
    // Stretched by nearest pixel; pixels of the transparent colour leave the target as it was.
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            // Integer division maps each target pixel to a source pixel. For width 4 from
            // sourceWidth 2, columns 0 to 3 read source columns 0, 0, 1, 1, so each source pixel
            // is doubled.
            COLORREF color = origin->pixel(sourceX + column * sourceWidth / width,
                                           sourceY + row * sourceHeight / height);
            if (color != CLR_INVALID && color != (transparent & 0xFFFFFF))
                target->setPixel(x + column, y + row, color);
        }
    return TRUE;
}

namespace {

// The text journalled and drawn at (x, y) as TextOutA does; with box, kept whole inside it
// (drawTextInBox).
void drawText(HDC handle, DeviceContext& dc, int x, int y, std::string_view shown,
              const RECT* box) {
    // Both TextOutA and drawTextInBox are journalled as "TextOut" with their x, y and the text
    // quoted. The journal entry is written even when the context has no raster.
    recordGdiCall(
        handle, "TextOut",
        joinArguments({std::to_string(x), std::to_string(y), "\"" + std::string(shown) + "\""}));
    Raster* surface = surfaceOf(dc);
    if (!surface)
        return;
    const FontInfo& font = fontOf(dc);
    SIZE cell = cellOf(font);
    // Escapement 900 writes upwards from the starting point.
    bool upwards = font.escapement == 900;
    // With an opaque background, the whole run of cells is filled with bkColor before the glyphs
    // are blended over it. Five bytes of an 8-wide cell make a 40-pixel strip. Upwards, the strip
    // is cell.cy wide and rises from y.
    if (dc.bkMode == OPAQUE) {
        const int length = static_cast<int>(shown.size() * cell.cx);
        surface->fill(upwards ? RECT{x, y - length, x + cell.cy, y}
                              : RECT{x, y, x + length, y + cell.cy},
                      dc.bkColor);
    }
    // Bold means FW_BOLD or heavier. fontWidth keeps the unnarrowed cell width, so narrowed cells
    // below get the same glyphs squeezed across rather than a smaller size.
    GlyphRun run{x, y, cell, font.weight >= FW_BOLD, upwards, dc.textColor, std::nullopt, cell.cx};
    // Fitting to the box applies only to horizontal, non-empty text. Upward text is neither
    // narrowed nor clipped.
    if (box && !upwards && !shown.empty()) {
        const auto cells = static_cast<LONG>(shown.size());
        const LONG across = box->right - x, down = box->bottom - y;
        // The least cell width is three fifths of the font's, rounded, and never under 3: an
        // 8-wide cell gives (24 + 4) / 5 = 5.
        const LONG leastWidth = std::max<LONG>(3, (cell.cx * 3 + 4) / 5);
        // Ten bytes in 8-wide cells with 60 pixels to the box's right edge: 80 > 60, so cells
        // become max(5, 6) = 6 wide. With 30 pixels, cells are 5 wide, and the 50-pixel line is
        // cut by the clip.
        if (cells * cell.cx > across)
            run.cell.cx = std::max(leastWidth, across / cells);
        // A box lower than a cell shrinks the cell to the room left, but not below half the font
        // height rounded up. A 16-high cell with 10 pixels left gets max(10, 8) = 10.
        if (down < cell.cy)
            run.cell.cy = std::max(down, (cell.cy + 1) / 2);
        // The clip drops any glyph pixel outside the box, on all four sides.
        run.clip = *box;
    }
    drawGlyphText(*surface, run, shown);
}

} // namespace

BOOL TextOutA(HDC handle, int x, int y, LPCSTR text, int length) {
    DeviceContext* dc = findDC(handle);
    // A negative length is rejected here, so textOf's NUL-terminated reading is never used on this
    // path.
    if (!dc || !text || length < 0)
        return FALSE;
    drawText(handle, *dc, x, y, textOf(text, length), nullptr);
    return TRUE;
}

// An unknown context draws and journals nothing.
void win32::drawTextInBox(HDC handle, int x, int y, std::string_view text, RECT box) {
    if (DeviceContext* dc = findDC(handle))
        drawText(handle, *dc, x, y, text, &box);
}

BOOL GetTextExtentPoint32A(HDC handle, LPCSTR text, int length, LPSIZE size) {
    DeviceContext* dc = findDC(handle);
    // A negative length fails rather than meaning a NUL-terminated string.
    if (!dc || !text || length < 0 || !size)
        return FALSE;
    // The extent is the font's cell width times the byte count, never the narrowed cells
    // drawTextInBox may use. With an 8 by 16 cell, 5 bytes measure 40 by 16. It is journalled
    // after the size is written.
    SIZE cell = cellOf(fontOf(*dc));
    *size = {cell.cx * length, cell.cy};
    recordGdiCall(handle, "GetTextExtentPoint32", "\"" + std::string(textOf(text, length)) + "\"");
    return TRUE;
}

BOOL DrawFocusRect(HDC handle, const RECT* rect) {
    DeviceContext* dc = findDC(handle);
    if (!dc || !rect)
        return FALSE;
    recordGdiCall(handle, "DrawFocusRect", formatRect(*rect));
    Raster* surface = surfaceOf(*dc);
    if (!surface)
        return TRUE;
    // A dotted frame drawn by inverting every other pixel, so drawing it twice removes it.
    auto invert = [&](int x, int y) {
        // The frame may reach past the raster, so each point is checked before it is read and
        // written.
        if (surface->contains(x, y))
            surface->setPixel(x, y, ~surface->pixel(x, y) & 0xFFFFFF);
    };
    // The top and bottom rows are inverted at every second x from left.
    for (int x = rect->left; x < rect->right; x += 2) {
        invert(x, rect->top);
        invert(x, rect->bottom - 1);
    }
    // The sides start at top + 2, skipping the corner the row loop already inverted, and stop
    // short of bottom - 1 for the same reason. This keeps the every-other-pixel spacing.
    for (int y = rect->top + 2; y < rect->bottom - 1; y += 2) {
        invert(rect->left, y);
        invert(rect->right - 1, y);
    }
    return TRUE;
}

BOOL DrawFrameControl(HDC handle, LPRECT rect, UINT type, UINT state) {
    DeviceContext* dc = findDC(handle);
    if (!dc || !rect)
        return FALSE;
    recordGdiCall(handle, "DrawFrameControl",
                  joinArguments({formatRect(*rect), std::to_string(type), std::to_string(state)}));
    // Any frame type is journalled, but only DFC_BUTTON is drawn; the others return FALSE after
    // their journal entry.
    if (type != DFC_BUTTON)
        return FALSE;
    Raster* surface = surfaceOf(*dc);
    if (!surface)
        return TRUE;
    const COLORREF face = RGB(240, 240, 240), light = RGB(255, 255, 255),
                   shadow = RGB(160, 160, 160);
    // Pushed swaps the light and shadow edges, so the button looks sunk rather than raised.
    bool pushed = state & DFCS_PUSHED;
    surface->fill(*rect, face);
    COLORREF topLeft = pushed ? shadow : light, bottomRight = pushed ? light : shadow;
    surface->fill({rect->left, rect->top, rect->right, rect->top + 1}, topLeft);
    surface->fill({rect->left, rect->top, rect->left + 1, rect->bottom}, topLeft);
    // The bottom and right edges are filled after the top and left, so they win at the top-right
    // and bottom-left corners.
    surface->fill({rect->left, rect->bottom - 1, rect->right, rect->bottom}, bottomRight);
    surface->fill({rect->right - 1, rect->top, rect->right, rect->bottom}, bottomRight);
    return TRUE;
}
