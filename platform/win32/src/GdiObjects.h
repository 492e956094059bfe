// The table of GDI objects: device contexts, bitmaps, brushes, fonts and pens, each counted
// under the module that made it.
#pragma once

#include "win32/GdiLog.h"
#include "win32/Raster.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace win32 {

struct FontInfo {
    int height = 16;
    int width = 0;
    int escapement = 0;
    int weight = FW_NORMAL;
    std::string face = "System";
};

struct DeviceContext {
    enum Kind { Window, Paint, Memory, OwnRaster } kind = Memory;
    HWND window = nullptr;
    HBITMAP bitmap = nullptr; // memory contexts: the selected bitmap
    HGDIOBJ brush = nullptr;
    HGDIOBJ font = nullptr;
    HGDIOBJ pen = nullptr;
    int bkMode = OPAQUE;
    COLORREF bkColor = RGB(255, 255, 255);
    COLORREF textColor = RGB(0, 0, 0);
    std::unique_ptr<Raster> ownRaster;
};

struct GdiObject {
    GdiKind kind;
    HINSTANCE module = nullptr;
    bool stock = false;
    Raster raster;      // bitmaps
    COLORREF color = 0; // brushes, pens
    int penStyle = 0;   // pens
    FontInfo font;      // fonts
    DeviceContext dc;   // device contexts
    HDC selectedInto = nullptr;
};

GdiObject* findGdiObject(HGDIOBJ handle);
GdiObject* findGdiObject(HGDIOBJ handle, GdiKind kind);
HGDIOBJ createGdiObject(GdiKind kind, HINSTANCE module);
void destroyGdiObject(HGDIOBJ handle);
// The raster a context draws into, or null (a memory context with no bitmap selected).
Raster* surfaceOf(DeviceContext& dc);
// The pixels of a window's client area, made at its first drawing; null for a window that is
// gone, or on its way out and never drawn.
Raster* rasterOfWindow(HWND window);
// A destroyed window's pixels go with it.
void forgetWindowRaster(HWND window);
void recordGdiCall(HDC dc, const char* function, std::string arguments);
// The cell one character of the context's font takes (GetTextExtentPoint32A without its
// journal entry); the system font's for an unknown context.
SIZE textCellOf(HDC dc);
// A control's text in a picture: what TextOutA(dc, x, y, text) journals and draws, kept whole
// inside box. Where the font's cells would run past the box's right edge the characters take
// narrower cells (a real system's proportional face takes less room than the stand-in's fixed
// cells), down to a least width, past which the line is cut at the box; where the box is lower
// than a cell the line is drawn lower, so that descenders stay inside it. The metrics the
// plug-ins measure stay those of the font's cells.
void drawTextInBox(HDC dc, int x, int y, std::string_view text, RECT box);
void resetGdi();

} // namespace win32
