/*
 * Number parsing and formatting pinned to the C locale. Parsing passes one cached C locale to the
 * _l variants of strtoul, strtol and strtod. Formatting makes that locale current on the thread
 * through CLocaleScope for as long as snprintf runs. IniParseUnsigned also folds 32-bit overflow
 * and negative inputs into a UINT.
 */
#include "IniNumbers.h"

#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

locale_t cLocale() {
    // The locale is made on the first call and kept for the life of the process.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}

// Makes the C locale current for this thread while formatting.
class CLocaleScope {
public:
    // uselocale answers the thread's previous locale, which the destructor puts back. Copying is
    // deleted so that it is put back only once.
    CLocaleScope() : m_previous(uselocale(cLocale())) {}
    ~CLocaleScope() { uselocale(m_previous); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_previous;
};

} // namespace

UINT IniParseUnsigned(const char* text, int radix) {
    // errno is cleared so that ERANGE reflects only this call.
    errno = 0;
    const unsigned long value = strtoul_l(text, nullptr, radix, cLocale());
    if (errno == ERANGE) {
        return 0xFFFFFFFFu;
    }
    while (std::isspace(static_cast<unsigned char>(*text))) {
        ++text;
    }
    // A negative text is the negation of its magnitude; the magnitude must fit in 32 bits.
    const unsigned long magnitude = *text == '-' ? 0UL - value : value;
    return magnitude > 0xFFFFFFFFUL ? 0xFFFFFFFFu : static_cast<UINT>(value);
}

long IniParseLong(const char* text) {
    return strtol_l(text, nullptr, 10, cLocale());
}

double IniParseDouble(const char* text) {
    return strtod_l(text, nullptr, cLocale());
}

std::string IniFormatDouble(double value, int precision) {
    CLocaleScope scope;
    char small[80];
    // A precision of 0 or less uses "%f", which gives six decimals.
    const int length = precision <= 0
                           ? std::snprintf(small, sizeof small, "%f", value)
                           : std::snprintf(small, sizeof small, "%.*f", precision, value);
    if (length < 0) {
        return {};
    }
    if (static_cast<size_t>(length) < sizeof small) {
        return std::string(small, static_cast<size_t>(length));
    }
    // When the text did not fit in 80 bytes, it is formatted again into exactly length + 1 bytes,
    // and the resize then drops the terminating zero.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    if (precision <= 0) {
        std::snprintf(text.data(), text.size(), "%f", value);
    } else {
        std::snprintf(text.data(), text.size(), "%.*f", precision, value);
    }
    text.resize(static_cast<size_t>(length));
    return text;
}
