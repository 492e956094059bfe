// Glyph widths and vertical extent of a font, in text space for a font size of 1: from the
// font's "Widths"/"FirstChar" (scaled by "FontMatrix" for Type3), "W"/"DW" of a CID font's
// descendant, or the standard 14 fonts' metrics for a simple font without "Widths".
#pragma once

#include "pdfedit/CharCodes.h"

#include <qpdf/QPDFObjectHandle.hh>

#include <map>
#include <vector>

namespace host {

class FontMetrics {
public:
    explicit FontMetrics(QPDFObjectHandle font);

    // How shown strings split into codes: one byte each for simple fonts, by the CMap of a
    // Type0 font.
    const CharCodes& codes() const { return codes_; }
    bool composite() const { return composite_; }
    // The width of a code of `length` bytes.
    double width(uint32_t code, size_t length = 1) const;
    double ascent() const { return ascent_; }
    double descent() const { return descent_; }

private:
    void readSimple(QPDFObjectHandle font);
    void readComposite(QPDFObjectHandle font);
    void readDescriptor(QPDFObjectHandle descriptor);

    bool composite_ = false;
    CharCodes codes_;
    double scale_ = 0.001; // glyph space to text space
    int firstChar_ = 0;
    std::vector<double> widths_; // simple fonts, from firstChar_
    std::map<int, double> cidWidths_;
    double defaultWidth_ = 0;
    double ascent_ = 0.8;
    double descent_ = -0.2;
};

// The widths of codes 32 .. 126 of a standard 14 font in glyph space (1000 units per em), or
// null when the name is not one this host knows.
const short* standardFontWidths(const std::string& baseFont);

} // namespace host
