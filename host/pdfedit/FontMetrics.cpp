/*
 * Reads a font dictionary into the tables that FontMetrics answers width queries from. The
 * constructor branches on "/Subtype": Type0 goes to readComposite, which keeps the code-to-CID
 * mapping and fills a CID-to-width map from the first descendant's "W" and "DW". Every other
 * subtype goes to readSimple, which fills a width array starting at "FirstChar", or the
 * standard-14 table. Both paths take ascent and descent from a font descriptor. A non-dictionary
 * font keeps the defaults, so every width is 0.
 */
#include "pdfedit/FontMetrics.h"

namespace host {
namespace {

double number(QPDFObjectHandle value, double otherwise) {
    return value.isNumber() ? value.getNumericValue() : otherwise;
}

} // namespace

FontMetrics::FontMetrics(QPDFObjectHandle font) {
    if (!font.isDictionary())
        return;
    if (font.getKey("/Subtype").isNameAndEquals("/Type0"))
        readComposite(font);
    else
        readSimple(font);
}

void FontMetrics::readDescriptor(QPDFObjectHandle descriptor) {
    if (!descriptor.isDictionary())
        return;
    const double ascent = number(descriptor.getKey("/Ascent"), 0);
    const double descent = number(descriptor.getKey("/Descent"), 0);
    // Some producers write 0 for both; the defaults are a better guess than a flat box.
    if (ascent > descent) {
        // Converts glyph units to text space at size 1: an Ascent of 800 becomes 0.8.
        ascent_ = ascent * 0.001;
        descent_ = descent * 0.001;
    }
}

void FontMetrics::readSimple(QPDFObjectHandle font) {
    readDescriptor(font.getKey("/FontDescriptor"));
    QPDFObjectHandle descriptor = font.getKey("/FontDescriptor");
    // MissingWidth is read before "Widths" because it is also the fallback for non-numeric entries
    // in that array.
    if (descriptor.isDictionary())
        defaultWidth_ = number(descriptor.getKey("/MissingWidth"), 0);
    // Only the first entry of a Type3 "FontMatrix" is used as the scale. For example, [0.01 0 0
    // 0.01 0 0] turns a 50-unit width into 0.5.
    if (font.getKey("/Subtype").isNameAndEquals("/Type3")) {
        QPDFObjectHandle matrix = font.getKey("/FontMatrix");
        scale_ = matrix.isArray() && matrix.getArrayNItems() == 6
                     ? number(matrix.getArrayItem(0), 0.001)
                     : 0.001;
    }
    QPDFObjectHandle widths = font.getKey("/Widths");
    if (widths.isArray()) {
        firstChar_ = static_cast<int>(number(font.getKey("/FirstChar"), 0));
        for (QPDFObjectHandle w : widths.aitems())
            widths_.push_back(number(w, defaultWidth_));
        return;
    }
    QPDFObjectHandle base = font.getKey("/BaseFont");
    // The name is looked up without its leading slash. The table covers the 95 codes from 32 to
    // 126, so code 40 reads entry 8.
    if (const short* standard =
            base.isName() ? standardFontWidths(base.getName().substr(1)) : nullptr) {
        firstChar_ = 32;
        widths_.assign(standard, standard + 95);
    } else {
        // With neither "Widths" nor a known base font, every code gets MissingWidth, or 500 when
        // MissingWidth is not positive.
        defaultWidth_ = defaultWidth_ > 0 ? defaultWidth_ : 500;
    }
}

void FontMetrics::readComposite(QPDFObjectHandle font) {
    composite_ = true;
    codes_ = CharCodes::fromEncoding(font.getKey("/Encoding"));
    // This default of 1000 stays in effect when there is no usable descendant font.
    defaultWidth_ = 1000;
    QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
    if (!descendants.isArray() || descendants.getArrayNItems() < 1)
        return;
    QPDFObjectHandle cid = descendants.getArrayItem(0);
    if (!cid.isDictionary())
        return;
    readDescriptor(cid.getKey("/FontDescriptor"));
    defaultWidth_ = number(cid.getKey("/DW"), 1000);
    QPDFObjectHandle w = cid.getKey("/W");
    if (!w.isArray())
        return;
    const int n = w.getArrayNItems();
    // "W" mixes two forms: "c [w1 w2 ...]" gives consecutive codes from c, and "c1 c2 w" gives one
    // width to the codes c1 through c2. For example, [10 [500 600] 20 22 300] sets 10:500, 11:600
    // and 20..22:300. Parsing stops at the first malformed entry and keeps what was already read.
    for (int i = 0; i + 1 < n;) {
        QPDFObjectHandle first = w.getArrayItem(i);
        QPDFObjectHandle next = w.getArrayItem(i + 1);
        if (!first.isInteger())
            break;
        const int start = static_cast<int>(first.getIntValue());
        if (next.isArray()) {
            int code = start;
            for (QPDFObjectHandle width : next.aitems())
                cidWidths_[code++] = number(width, defaultWidth_);
            i += 2;
        } else if (i + 2 < n && next.isInteger()) {
            const int last = static_cast<int>(next.getIntValue());
            const double width = number(w.getArrayItem(i + 2), defaultWidth_);
            // A range over more codes than a two-byte encoding has is damaged; cap it.
            for (int code = start; code <= last && code - start < 65536; ++code)
                cidWidths_[code] = width;
            i += 3;
        } else {
            break;
        }
    }
}

// A composite font maps the code to a CID through codes_ and looks the CID up in the map. A simple
// font indexes by code minus firstChar_: with firstChar_ 32, code 40 returns widths_[8] * scale_.
// Every miss returns defaultWidth_ * scale_.
double FontMetrics::width(uint32_t code, size_t length) const {
    if (composite_) {
        // A code whose CID is not known here (a predefined CMap's) takes the default width.
        const std::optional<uint32_t> cid = codes_.cid(code, length);
        auto found = cid ? cidWidths_.find(static_cast<int>(*cid)) : cidWidths_.end();
        return (found != cidWidths_.end() ? found->second : defaultWidth_) * scale_;
    }
    const int index = static_cast<int>(code) - firstChar_;
    if (index >= 0 && index < static_cast<int>(widths_.size()))
        return widths_[static_cast<size_t>(index)] * scale_;
    return defaultWidth_ * scale_;
}

} // namespace host
