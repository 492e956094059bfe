// Image lists: each image a raster of the list's size with its transparent pixels marked.
#include "GdiObjects.h"

#include "win32/WinImageList.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace win32 {
namespace {

// One image: its pixels and one transparency flag per pixel, indexed y * cx + x.
struct Image {
    Raster pixels;
    std::vector<bool> transparent; // row by row
};

// cx and cy are fixed and positive from ImageList_Create on. Every image cut for the list has
// exactly that size.
struct ImageList {
    int cx = 0;
    int cy = 0;
    std::vector<Image> images;
};

// Function-local static, so the map is built on first use. Each list is owned by the map, and
// ImageList_Destroy frees it by erasing the entry.
std::map<HIMAGELIST, std::unique_ptr<ImageList>>& lists() {
    static std::map<HIMAGELIST, std::unique_ptr<ImageList>> map;
    return map;
}

ImageList* find(HIMAGELIST handle) {
    auto it = lists().find(handle);
    return it == lists().end() ? nullptr : it->second.get();
}

// Null when the handle isn't a live bitmap, which is also what a null mask handle gives.
const Raster* bitmapPixels(HBITMAP bitmap) {
    GdiObject* object = findGdiObject(bitmap, GdiKind::Bitmap);
    return object ? &object->raster : nullptr;
}

// The images a bitmap holds, cut left to right; a pixel is transparent when the mask bitmap is
// white there, or when it has the mask colour.
std::vector<Image> cut(const ImageList& list, const Raster& source, const Raster* mask,
                       std::optional<COLORREF> maskColour) {
    std::vector<Image> result;
    // Only whole cx-wide strips are cut. A 40-pixel-wide bitmap in a list with cx 16 gives images
    // at x 0 and 16, and the last 8 columns are dropped. A list with cx 0 would give no images.
    for (int left = 0; list.cx > 0 && left + list.cx <= source.width(); left += list.cx) {
        Image image{Raster(list.cx, list.cy), std::vector<bool>(size_t(list.cx * list.cy))};
        for (int y = 0; y < list.cy; ++y)
            for (int x = 0; x < list.cx; ++x) {
                COLORREF colour = source.pixel(left + x, y);
                // A pixel the source reports as CLR_INVALID is stored as black.
                image.pixels.setPixel(x, y, colour == CLR_INVALID ? RGB(0, 0, 0) : colour);
                // The mask colour is compared with the raw source colour, before any CLR_INVALID
                // is replaced by black.
                bool clear = (mask && mask->pixel(left + x, y) == RGB(255, 255, 255)) ||
                             (maskColour && colour == *maskColour);
                image.transparent[size_t(y * list.cx + x)] = clear;
            }
        result.push_back(std::move(image));
    }
    return result;
}

// Returns the index of the first new image. Returns -1, adding nothing, when the list or bitmap is
// unknown or the bitmap is narrower than cx.
int add(HIMAGELIST handle, HBITMAP bitmap, HBITMAP mask, std::optional<COLORREF> maskColour) {
    ImageList* list = find(handle);
    const Raster* source = bitmapPixels(bitmap);
    if (!list || !source)
        return -1;
    std::vector<Image> images = cut(*list, *source, bitmapPixels(mask), maskColour);
    if (images.empty())
        return -1;
    // For example, a list holding 3 images, given a 48-wide bitmap with cx 16, gets images 3, 4
    // and 5 and returns 3.
    int first = static_cast<int>(list->images.size());
    for (Image& image : images)
        list->images.push_back(std::move(image));
    return first;
}

} // namespace
} // namespace win32

using namespace win32;

// The flags and growth counts are ignored. Images are kept in a vector that grows as needed.
HIMAGELIST ImageList_Create(int cx, int cy, UINT, int, int) {
    if (cx <= 0 || cy <= 0)
        return nullptr;
    // Handles go up by 4 from a fixed start and aren't reused after ImageList_Destroy.
    static uintptr_t next = 0x51000;
    auto handle = reinterpret_cast<HIMAGELIST>(next);
    next += 4;
    lists()[handle] = std::make_unique<ImageList>(ImageList{cx, cy, {}});
    return handle;
}

BOOL ImageList_Destroy(HIMAGELIST list) {
    return lists().erase(list) ? TRUE : FALSE;
}

int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask) {
    return add(list, image, mask, std::nullopt);
}

int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF maskColour) {
    return add(list, image, nullptr, maskColour);
}

// Only the first image cut from the bitmap replaces the entry; the rest are discarded. A bitmap
// narrower than cx fails.
BOOL ImageList_Replace(HIMAGELIST handle, int index, HBITMAP image, HBITMAP mask) {
    ImageList* list = find(handle);
    const Raster* source = bitmapPixels(image);
    if (!list || !source || index < 0 || index >= static_cast<int>(list->images.size()))
        return FALSE;
    std::vector<Image> images = cut(*list, *source, bitmapPixels(mask), std::nullopt);
    if (images.empty())
        return FALSE;
    list->images[size_t(index)] = std::move(images.front());
    return TRUE;
}

// An index of -1 removes every image. Otherwise the images after the removed one move down by one
// index.
BOOL ImageList_Remove(HIMAGELIST handle, int index) {
    ImageList* list = find(handle);
    if (!list || index < -1 || index >= static_cast<int>(list->images.size()))
        return FALSE;
    if (index == -1)
        list->images.clear();
    else
        list->images.erase(list->images.begin() + index);
    return TRUE;
}

int ImageList_GetImageCount(HIMAGELIST handle) {
    ImageList* list = find(handle);
    return list ? static_cast<int>(list->images.size()) : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST handle, int* cx, int* cy) {
    ImageList* list = find(handle);
    if (!list)
        return FALSE;
    if (cx)
        *cx = list->cx;
    if (cy)
        *cy = list->cy;
    return TRUE;
}

// Transparent pixels leave the surface as it was, and the style flags are ignored. The call is
// recorded only when drawing took place.
BOOL ImageList_Draw(HIMAGELIST handle, int index, HDC dc, int x, int y, UINT) {
    ImageList* list = find(handle);
    GdiObject* context = findGdiObject(dc, GdiKind::DeviceContext);
    Raster* surface = context ? surfaceOf(context->dc) : nullptr;
    if (!list || !surface || index < 0 || index >= static_cast<int>(list->images.size()))
        return FALSE;
    const Image& image = list->images[size_t(index)];
    for (int row = 0; row < list->cy; ++row)
        for (int column = 0; column < list->cx; ++column)
            if (!image.transparent[size_t(row * list->cx + column)])
                surface->setPixel(x + column, y + row, image.pixels.pixel(column, row));
    recordGdiCall(dc, "ImageList_Draw",
                  std::to_string(index) + ", " + std::to_string(x) + ", " + std::to_string(y));
    return TRUE;
}
