// Text drawn with the glyphs of a packaged monospaced font, each character centred in the cell
// the stand-in's text metrics give it, so that a picture can be read while every position a
// plug-in measures stays as it is. Without the font, each character is a solid block.
#pragma once

#include "win32/Raster.h"

#include <optional>
#include <string_view>

namespace win32 {

struct GlyphRun {
    int x = 0;
    int y = 0;
    SIZE cell{};          // one character's cell; a double-byte character takes two
    bool bold = false;    // the bold face
    bool upwards = false; // written upwards from (x, y), the glyphs' tops to the left
    COLORREF colour = 0;
    std::optional<RECT> clip; // nothing is drawn outside it
    LONG fontWidth = 0;       // the cell width the font is sized for, when the cell is narrower
};

// Blends each character's glyph into surface by its coverage; blanks draw nothing.
void drawGlyphText(Raster& surface, const GlyphRun& run, std::string_view text);

} // namespace win32
