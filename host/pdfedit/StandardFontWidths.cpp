// Widths of the printable ASCII codes of the standard fonts the host meets without "Widths":
// Helvetica and Times-Roman (and their styles, whose widths differ little for box purposes)
// and the monospaced Courier family.
#include "pdfedit/FontMetrics.h"

#include <string>

namespace host {
namespace {

// Codes 32 .. 126 in StandardEncoding order (39 is quoteright, 96 quoteleft).
const short helvetica[95] = {
    278,  278, 355, 556, 556, 889, 667, 222, 333, 333, 389, 584, 278, 333, 278, 278, // 32-47
    556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, // 48-63
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778, // 64-79
    667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556, // 80-95
    222,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556, // 96-111
    556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,      // 112-126
};

const short times[95] = {
    250, 333, 408, 500, 500, 833, 778, 333, 333, 333, 500, 564, 250, 333, 250, 278, // 32-47
    500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 278, 278, 564, 564, 564, 444, // 48-63
    921, 722, 667, 667, 722, 611, 556, 722, 722, 333, 389, 722, 611, 889, 722, 722, // 64-79
    556, 722, 667, 556, 611, 722, 722, 944, 722, 722, 611, 333, 278, 333, 469, 500, // 80-95
    333, 444, 500, 444, 500, 444, 333, 500, 500, 278, 278, 500, 278, 778, 500, 500, // 96-111
    500, 500, 333, 389, 278, 500, 500, 722, 500, 500, 444, 480, 200, 480, 541,      // 112-126
};

struct Monospaced {
    short widths[95];
    Monospaced() {
        for (short& w : widths)
            w = 600;
    }
};

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

} // namespace

const short* standardFontWidths(const std::string& baseFont) {
    static const Monospaced courier;
    if (startsWith(baseFont, "Helvetica") || startsWith(baseFont, "Arial"))
        return helvetica;
    if (startsWith(baseFont, "Times"))
        return times;
    if (startsWith(baseFont, "Courier"))
        return courier.widths;
    return nullptr;
}

} // namespace host
