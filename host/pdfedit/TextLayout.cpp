/*
 * Lays out a text run by moving a pen across its shown string or array. Each character code moves
 * it by width times font size plus character spacing, plus word spacing for single-byte code 32,
 * all times the horizontal scaling; each array number moves it back by that number in thousandths
 * of the size. The lowest and highest pen positions, with the font's descent and ascent, make the
 * run's box. The final position gives the next text matrix.
 */
#include "pdfedit/TextLayout.h"

#include <algorithm>

namespace host {
namespace {

// Low and high start at zero, so the run's origin is always inside the extent; a negative move can
// only push low below it.
struct Extent {
    double position = 0;
    double low = 0;
    double high = 0;

    void move(double by) {
        position += by;
        low = std::min(low, position);
        high = std::max(high, position);
    }
};

void advanceOver(const std::string& bytes, const TextState& text, Extent& extent) {
    const double scale = text.horizontalScaling / 100.0;
    const FontMetrics* metrics = text.font ? &text.font->metrics() : nullptr;
    for (size_t i = 0; i < bytes.size();) {
        // Without metrics, each byte is one code of zero width, so only spacing moves the pen.
        const size_t length = metrics ? metrics->codes().length(bytes, i) : 1;
        const uint32_t code = CharCodes::code(bytes, i, length);
        const double width = metrics ? metrics->width(code, length) : 0;
        // Word spacing applies to the single-byte code 32 only.
        const double word = length == 1 && code == 32 ? text.wordSpacing : 0;
        extent.move((width * text.fontSize + text.charSpacing + word) * scale);
        i += length;
    }
}

} // namespace

Matrix layoutRun(TextRun& run, QPDFObjectHandle shown, const Matrix& ctm) {
    const TextState& text = run.text();
    Extent extent;
    if (shown.isString()) {
        advanceOver(shown.getStringValue(), text, extent);
    } else if (shown.isArray()) {
        for (QPDFObjectHandle item : shown.aitems()) {
            if (item.isString())
                advanceOver(item.getStringValue(), text, extent);
            else if (item.isNumber())
                extent.move(-item.getNumericValue() / 1000.0 * text.fontSize *
                            text.horizontalScaling / 100.0);
        }
    }
    const double ascent = text.font ? text.font->metrics().ascent() : 0.8;
    const double descent = text.font ? text.font->metrics().descent() : -0.2;
    Box local;
    local.add(Point{extent.low, text.rise + descent * text.fontSize});
    local.add(Point{extent.high, text.rise + ascent * text.fontSize});
    run.box = local.transformed(run.textMatrix.times(ctm));
    return Matrix{1, 0, 0, 1, extent.position, 0}.times(run.textMatrix);
}

} // namespace host
