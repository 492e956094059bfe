#include "pdfedit/TextLayout.h"

#include <algorithm>

namespace host {
namespace {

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
    const bool twoByte = metrics && metrics->twoByteCodes();
    const size_t step = twoByte ? 2 : 1;
    for (size_t i = 0; i + step <= bytes.size(); i += step) {
        const int code = twoByte ? (static_cast<unsigned char>(bytes[i]) << 8) |
                                       static_cast<unsigned char>(bytes[i + 1])
                                 : static_cast<unsigned char>(bytes[i]);
        const double width = metrics ? metrics->width(code) : 0;
        // Word spacing applies to the single-byte code 32 only.
        const double word = !twoByte && code == 32 ? text.wordSpacing : 0;
        extent.move((width * text.fontSize + text.charSpacing + word) * scale);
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
