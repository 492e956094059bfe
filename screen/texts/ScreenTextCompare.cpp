#include "ScreenTextCompare.h"

#include <algorithm>
#include <cctype>

namespace {

// The leading decimal digits of a text without their leading zeros: the value the standard
// leading-integer conversion reads, kept as text so that no length overflows.
std::string LeadingDigits(const std::string& text) {
    size_t end = 0;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
        ++end;
    size_t start = 0;
    while (start < end && text[start] == '0')
        ++start;
    return text.substr(start, end - start);
}

// -1, 0 or 1 as the number written in digits a is less than, equal to or greater than b's.
int CompareDigits(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a < b ? -1 : (a == b ? 0 : 1);
}

} // namespace

bool CompareDecimalStrings(const char* a, const char* b) {
    std::string textA = a ? a : "";
    std::string textB = b ? b : "";
    const int integers = CompareDigits(LeadingDigits(textA), LeadingDigits(textB));
    if (integers != 0)
        return integers > 0;
    const size_t point = textA.find('.');
    if (point == std::string::npos)
        return false;
    if (textB.find('.') == std::string::npos)
        textB += ".0";
    // Everything up to a's point becomes "0" in both texts; what is left is read as a whole
    // number, the shorter text's scaled by ten for each character it is shorter.
    for (std::string* text : {&textA, &textB})
        text->replace(0, std::min(point + 1, text->size()), std::min(point + 1, text->size()), '0');
    std::string digitsA = LeadingDigits(textA);
    std::string digitsB = LeadingDigits(textB);
    if (textA.size() < textB.size() && !digitsA.empty())
        digitsA.append(textB.size() - textA.size(), '0');
    if (textB.size() < textA.size() && !digitsB.empty())
        digitsB.append(textA.size() - textB.size(), '0');
    return CompareDigits(digitsA, digitsB) > 0;
}

bool StringListsEqual(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    return a == b;
}
