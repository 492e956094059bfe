// Glyphs rendered with FreeType from the DejaVu Sans Mono faces (their paths are set at build
// time), kept per character and cell size as coverage maps of the cell.
#include "GlyphText.h"

#include "MultiByteText.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

namespace win32 {
namespace {

// How much of each pixel of an upright cell the glyph covers, 0 to 255.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
    uint8_t at(int u, int v) const { return alpha[static_cast<size_t>(v) * width + u]; }
};

// The solid block drawn where no font can be read, as the stand-in drew text before glyphs.
Coverage blockOf(int width, int height) {
    Coverage block{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height, 0)};
    for (int v = height / 4; v < height - height / 8; ++v)
        for (int u = 1; u < width - 1; ++u)
            block.alpha[static_cast<size_t>(v) * width + u] = 255;
    return block;
}

class GlyphCache {
public:
    GlyphCache() {
        if (FT_Init_FreeType(&library_) != 0) {
            library_ = nullptr;
            return;
        }
        const char* paths[2] = {HALVORN_TEXT_FONT, HALVORN_TEXT_FONT_BOLD};
        for (int i = 0; i < 2; ++i)
            if (FT_New_Face(library_, paths[i], 0, &faces_[i]) != 0)
                faces_[i] = nullptr;
    }
    ~GlyphCache() {
        for (FT_Face face : faces_)
            if (face)
                FT_Done_Face(face);
        if (library_)
            FT_Done_FreeType(library_);
    }
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // The coverage of character code (0: the font's box for a character it lacks) over cells
    // single cells side by side, its glyph narrowed across where the cell is narrower than
    // fontWidth, the width of the cell the font is sized for.
    const Coverage& coverage(unsigned code, SIZE cell, LONG fontWidth, int cells, bool bold) {
        std::lock_guard lock(mutex_);
        const Key key{code, cell.cx, cell.cy, fontWidth, cells, bold};
        auto found = rendered_.find(key);
        if (found == rendered_.end())
            found = rendered_.emplace(key, render(code, cell, fontWidth, cells, bold)).first;
        return found->second;
    }

private:
    using Key = std::tuple<unsigned, LONG, LONG, LONG, int, bool>;

    Coverage render(unsigned code, SIZE cell, LONG fontWidth, int cells, bool bold) {
        const int width = static_cast<int>(cell.cx) * cells, height = static_cast<int>(cell.cy);
        FT_Face face = faces_[bold ? 1 : 0] ? faces_[bold ? 1 : 0] : faces_[0];
        if (!face || width <= 0 || height <= 0)
            return blockOf(std::max(width, 0), std::max(height, 0));
        // The largest size at which one character's advance and the face's line fit the cell.
        const double units = face->units_per_EM;
        const double line = (face->ascender - face->descender) / units;
        const double advance = face->max_advance_width / units;
        const LONG sizedFor = std::max(fontWidth, cell.cx);
        const double pixels = std::min(cell.cy / line, sizedFor / advance);
        const auto size = static_cast<FT_F26Dot6>(pixels * 64);
        const FT_UInt index = code ? FT_Get_Char_Index(face, code) : 0;
        // A cell narrower than the font's is filled by the glyph narrowed across.
        FT_Matrix narrowed{static_cast<FT_Fixed>(0x10000L * cell.cx / sizedFor), 0, 0, 0x10000L};
        FT_Set_Transform(face, cell.cx < sizedFor ? &narrowed : nullptr, nullptr);
        const bool loaded = size >= 64 && FT_Set_Char_Size(face, 0, size, 72, 72) == 0 &&
                            FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) == 0;
        FT_Set_Transform(face, nullptr, nullptr);
        if (!loaded)
            return blockOf(width, height);
        const FT_GlyphSlot slot = face->glyph;
        const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
        const int descender = static_cast<int>(-face->size->metrics.descender >> 6);
        // The line centred in the cell, its descenders inside it when the rounded metrics
        // make the line a pixel taller than the cell.
        const int baseline =
            std::min((height - ascender - descender) / 2 + ascender, height - descender);
        const int origin = (width - static_cast<int>(slot->advance.x >> 6)) / 2;
        Coverage glyph{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height, 0)};
        const FT_Bitmap& bitmap = slot->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row)
            for (unsigned column = 0; column < bitmap.width; ++column) {
                const int u = origin + slot->bitmap_left + static_cast<int>(column);
                const int v = baseline - slot->bitmap_top + static_cast<int>(row);
                if (u >= 0 && v >= 0 && u < width && v < height)
                    glyph.alpha[static_cast<size_t>(v) * width + u] =
                        bitmap.buffer[static_cast<long>(row) * bitmap.pitch + column];
            }
        return glyph;
    }

    std::mutex mutex_;
    FT_Library library_ = nullptr;
    FT_Face faces_[2] = {nullptr, nullptr};
    std::map<Key, Coverage> rendered_;
};

GlyphCache& glyphs() {
    static GlyphCache cache;
    return cache;
}

uint8_t blendChannel(uint8_t under, uint8_t over, uint8_t alpha) {
    return static_cast<uint8_t>((under * (255 - alpha) + over * alpha + 127) / 255);
}

void blend(Raster& surface, int x, int y, COLORREF colour, uint8_t alpha) {
    if (alpha == 0 || !surface.contains(x, y))
        return;
    const COLORREF under = surface.pixel(x, y);
    surface.setPixel(x, y,
                     RGB(blendChannel(GetRValue(under), GetRValue(colour), alpha),
                         blendChannel(GetGValue(under), GetGValue(colour), alpha),
                         blendChannel(GetBValue(under), GetBValue(colour), alpha)));
}

// Printable ASCII is drawn as itself; any other character as the font's box.
unsigned codeOf(std::string_view character) {
    const auto first = static_cast<unsigned char>(character[0]);
    return character.size() == 1 && first >= 0x20 && first < 0x7F ? first : 0;
}

} // namespace

void drawGlyphText(Raster& surface, const GlyphRun& run, std::string_view text) {
    const int cellWidth = static_cast<int>(run.cell.cx);
    for (size_t i = 0; i < text.size();) {
        const size_t length = text::charLength(text, i);
        const std::string_view character = text.substr(i, length);
        const int offset = static_cast<int>(i) * cellWidth;
        i += length;
        if (character == " ")
            continue;
        const Coverage& glyph = glyphs().coverage(codeOf(character), run.cell,
                                                  run.fontWidth ? run.fontWidth : run.cell.cx,
                                                  static_cast<int>(length), run.bold);
        for (int v = 0; v < glyph.height; ++v)
            for (int u = 0; u < glyph.width; ++u) {
                // Upwards, the cell turns a quarter to the left: its top faces left and the
                // text runs up from (x, y).
                const int x = run.upwards ? run.x + v : run.x + offset + u;
                const int y = run.upwards ? run.y - offset - 1 - u : run.y + v;
                if (!run.clip || (x >= run.clip->left && x < run.clip->right &&
                                  y >= run.clip->top && y < run.clip->bottom))
                    blend(surface, x, y, run.colour, glyph.at(u, v));
            }
    }
}

} // namespace win32
