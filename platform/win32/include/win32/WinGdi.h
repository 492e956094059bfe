// GDI: device contexts, bitmaps, brushes, fonts, pens and the drawing calls the plug-ins make.
#pragma once

#include "win32/WinDef.h"
#include "win32/WinTypes.h"

WIN32_DECLARE_HANDLE(HBRUSH);
WIN32_DECLARE_HANDLE(HFONT);
WIN32_DECLARE_HANDLE(HPEN);
// An untyped handle, so SelectObject, DeleteObject, GetObjectA and GetObjectType take brushes,
// fonts, pens and bitmaps through one parameter, and GetObjectType tells them apart.
typedef void* HGDIOBJ;
typedef DWORD COLORREF;

// Filled by GetTextExtentPoint32A with the width and height of the measured text.
struct SIZE {
    LONG cx;
    LONG cy;
};
typedef SIZE* LPSIZE;

// The record GetObjectA writes for a bitmap handle.
struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
};

// Filled by BeginPaint and handed back unchanged to EndPaint for the same window.
struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
};

// Each argument is cut to a byte first, with red in the low byte, green next and blue in the
// third; RGB(0x12, 0x34, 0x56) is 0x00563412, and RGB(256, 0, 0) is 0 because 256 loses its ninth
// bit.
#define RGB(r, g, b)                                                                               \
    ((COLORREF)(((BYTE)(r)) | ((WORD)((BYTE)(g)) << 8) | (((DWORD)(BYTE)(b)) << 16)))
// The inverse of RGB: for 0x00563412, GetRValue keeps the low byte 0x12, GetGValue shifts the low
// word right by 8 to get 0x34, and GetBValue shifts by 16 to get 0x56.
#define GetRValue(c) ((BYTE)(c))
#define GetGValue(c) ((BYTE)(((WORD)(c)) >> 8))
#define GetBValue(c) ((BYTE)((c) >> 16))
// Its top byte is set, which RGB never produces, so it cannot be mistaken for a colour.
#define CLR_INVALID 0xFFFFFFFF

#define SRCCOPY 0x00CC0020
#define PATCOPY 0x00F00021
#define BLACKNESS 0x00000042
#define WHITENESS 0x00FF0062

// TRANSPARENT and OPAQUE are background modes for SetBkMode; OPAQUE shares the value 2 with
// OBJ_BRUSH, so what it means depends on the call it is passed to.
#define TRANSPARENT 1

#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_MEMDC 10
#define OPAQUE 2

#define FW_NORMAL 400
#define FW_BOLD 700
#define DEFAULT_CHARSET 1
#define PROOF_QUALITY 2
#define FF_SWISS 0x20

#define PS_SOLID 0
#define PS_DASH 1

// Indexes for GetStockObject; the numbering has gaps, and only these indexes are named here.
#define WHITE_BRUSH 0
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define BLACK_PEN 7
#define SYSTEM_FONT 13
#define DEFAULT_GUI_FONT 17

#define DFC_BUTTON 4
#define DFCS_BUTTONPUSH 0x0010
#define DFCS_INACTIVE 0x0100
#define DFCS_PUSHED 0x0200

// A DC from GetDC goes back through ReleaseDC and one from CreateCompatibleDC through DeleteDC;
// the two pairs are not interchangeable.
WIN32_API HDC GetDC(HWND window);
WIN32_API int ReleaseDC(HWND window, HDC dc);
WIN32_API HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
WIN32_API BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
WIN32_API HDC CreateCompatibleDC(HDC dc);
WIN32_API BOOL DeleteDC(HDC dc);

WIN32_API HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
WIN32_API HBRUSH CreateSolidBrush(COLORREF color);
WIN32_API HPEN CreatePen(int style, int width, COLORREF color);
WIN32_API HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight,
                            DWORD italic, DWORD underline, DWORD strikeOut, DWORD charSet,
                            DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                            DWORD pitchAndFamily, LPCSTR face);
WIN32_API HGDIOBJ GetStockObject(int index);
// Answers the object of the same kind that it replaced, which the caller selects back before the
// DC goes away.
WIN32_API HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
WIN32_API BOOL DeleteObject(HGDIOBJ object);
WIN32_API int GetObjectA(HGDIOBJ object, int size, LPVOID buffer);
// OBJ_PEN, OBJ_BRUSH, OBJ_DC, OBJ_FONT, OBJ_BITMAP or OBJ_MEMDC; 0 for a handle that names no
// object (never made, or deleted).
WIN32_API DWORD GetObjectType(HGDIOBJ object);

// Each setter answers the value it replaced, so a caller can save that value and restore it after
// drawing.
WIN32_API int SetBkMode(HDC dc, int mode);
WIN32_API int GetBkMode(HDC dc);
WIN32_API COLORREF SetBkColor(HDC dc, COLORREF color);
WIN32_API COLORREF GetBkColor(HDC dc);
WIN32_API COLORREF SetTextColor(HDC dc, COLORREF color);
WIN32_API COLORREF GetTextColor(HDC dc);

WIN32_API COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
WIN32_API COLORREF GetPixel(HDC dc, int x, int y);
WIN32_API int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
WIN32_API BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX,
                      int sourceY, DWORD rop);
// Copies a source rectangle of its own size onto the destination rectangle, leaving out the source
// pixels that have the transparent colour.
WIN32_API BOOL TransparentBlt(HDC dest, int x, int y, int width, int height, HDC source,
                              int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                              UINT transparent);
// The length counts the characters to draw, so the text need not be terminated.
WIN32_API BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length);
WIN32_API BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size);
WIN32_API BOOL DrawFocusRect(HDC dc, const RECT* rect);
WIN32_API BOOL DrawFrameControl(HDC dc, LPRECT rect, UINT type, UINT state);

#define CreateFont CreateFontA
#define GetObject GetObjectA
#define TextOut TextOutA
#define GetTextExtentPoint32 GetTextExtentPoint32A
