// Image lists: images of one size kept by index, with a mask so a chosen colour is transparent.
#pragma once

#include "win32/WinGdi.h"

WIN32_DECLARE_HANDLE(HIMAGELIST);

#define ILC_MASK 0x0001
#define ILC_COLOR24 0x0018
#define ILD_NORMAL 0x0000
#define ILD_TRANSPARENT 0x0001

WIN32_API HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
WIN32_API BOOL ImageList_Destroy(HIMAGELIST list);
// Adds the bitmap cut into images of the list's width; answers the first new index or -1. The
// mask bitmap's white pixels are transparent; without a mask nothing is.
WIN32_API int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask);
// As ImageList_Add with the pixels of the colour transparent.
WIN32_API int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF maskColour);
WIN32_API BOOL ImageList_Replace(HIMAGELIST list, int index, HBITMAP image, HBITMAP mask);
// Removes image index, or every image for -1.
WIN32_API BOOL ImageList_Remove(HIMAGELIST list, int index);
WIN32_API int ImageList_GetImageCount(HIMAGELIST list);
WIN32_API BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy);
// Draws the image's opaque pixels at (x, y).
WIN32_API BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);
