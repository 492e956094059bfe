/*
 * Reads and checks the words of script actions by kind. Each reading must consume the whole word,
 * fails with ScriptError on anything left over, and keeps the value within the range its consumer
 * needs: coordinates and zoom percentages that fit 16.16 fixed point, pages from 1, and keys from
 * two name tables. checkArg sends a word to the reading for its kind and drops the value, so the
 * check pass gives the same verdict as the action's later reading. argSyntax and the key-name
 * lists render the same data for help.
 */
#include "ScriptArguments.h"

#include "ScriptRunner.h"

#include <charconv>
#include <cmath>

namespace plughost {

namespace {

[[noreturn]] void fail(const std::string& message) {
    throw ScriptError(message);
}

// Page coordinates and zoom percentages become 16.16 fixed-point numbers.
constexpr double kFixedLimit = 32767;

struct NamedKey {
    const char* name;
    int code;
};

// Keys on a page reach the host as character codes.
constexpr NamedKey kPageKeys[] = {{"delete", 127}, {"enter", 13}, {"escape", 27}, {"tab", 9}};

// Keys in a dialog are virtual keys.
constexpr NamedKey kDialogKeys[] = {{"enter", 0x0D},  {"escape", 0x1B}, {"tab", 0x09},
                                    {"delete", 0x2E}, {"space", 0x20},  {"up", 0x26},
                                    {"down", 0x28},   {"left", 0x25},   {"right", 0x27},
                                    {"home", 0x24},   {"end", 0x23},    {"backspace", 0x08}};

// Linear search by exact name; null when no name matches. N is taken from the array, so each table
// is searched in full.
template <size_t N> const NamedKey* namedKey(const NamedKey (&keys)[N], const std::string& word) {
    for (const NamedKey& key : keys)
        if (word == key.name)
            return &key;
    return nullptr;
}

template <size_t N> std::string keyNames(const NamedKey (&keys)[N]) {
    std::string names;
    for (const NamedKey& key : keys)
        names += (names.empty() ? "" : ", ") + std::string(key.name);
    return names;
}

// Splits at every '|', and the last piece runs to the end because substr takes npos as "the rest".
// "yes|no" gives {"yes", "no"}, and an empty name gives one empty choice.
std::vector<std::string> choicesOf(const std::string& name) {
    std::vector<std::string> choices;
    for (size_t start = 0;;) {
        const size_t bar = name.find('|', start);
        choices.push_back(name.substr(start, bar - start));
        if (bar == std::string::npos)
            return choices;
        start = bar + 1;
    }
}

} // namespace

// Matches whole choices only, so "o" is not one of "on|off".
bool oneOf(const std::string& choices, const std::string& word) {
    for (const std::string& choice : choicesOf(choices))
        if (choice == word)
            return true;
    return false;
}

double number(const std::string& word) {
    double value = 0;
    // from_chars accepts no leading '+' or blanks, and the end check rejects trailing text, so
    // "1.5x" fails. "inf" and "nan" do parse, which is why the finiteness check follows.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        fail("not a number: " + word);
    if (!std::isfinite(value))
        fail("not a finite number: " + word);
    return value;
}

// A number that the action converts to an integer (or to 16.16 fixed point) must fit it.
double numberIn(const std::string& word, double lowest, double highest) {
    const double value = number(word);
    if (value < lowest || value > highest)
        fail("out of range: " + word);
    return value;
}

int whole(const std::string& word) {
    int value = 0;
    // Parsing into int fails for values beyond int's range, and also for "5.0" or "+5".
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        fail("not a whole number: " + word);
    return value;
}

bool isWhole(const std::string& word) {
    // Digits only, so a sign, a point or an empty word makes it false.
    return !word.empty() && word.find_first_not_of("0123456789") == std::string::npos;
}

int pageIndex(const std::string& word) {
    // isWhole rejects signs and decimals. The digits are read as a double so a long string cannot
    // overflow int, and "1" gives 0.
    if (!isWhole(word))
        fail("not a page number: " + word);
    const double page = number(word);
    if (page < 1 || page > 1e6)
        fail("no page " + word);
    return static_cast<int>(page) - 1;
}

double coordinate(const std::string& word) {
    return numberIn(word, -kFixedLimit, kFixedLimit);
}

int32_t zoomFactor(const std::string& word) {
    // The view's zoom is a 16.16 fixed-point factor.
    const double percent = number(word);
    if (percent > kFixedLimit * 100)
        fail("out of range: " + word + " (the view zooms to " +
             zoomPercent(static_cast<int32_t>(kFixedLimit * 65536)) + "% at the most)");
    const auto factor = static_cast<int32_t>(numberIn(word, 0, kFixedLimit * 100) / 100 * 65536);
    // The host refuses a zoom of nothing, and so a percentage too small to reach its least step.
    if (factor <= 0)
        fail("out of range: " + word + " (the host zooms to more than 0%)");
    return factor;
}

std::string zoomPercent(int32_t factor) {
    // Rounds to hundredths of a percent, then drops the trailing zeros of the fraction. 98304
    // gives 15000 and prints "150". 8192 gives 1250, and the fraction 50 prints "12.5". A fraction
    // of 5 prints "12.05".
    const auto hundredths = static_cast<int64_t>(std::llround(factor * 10000.0 / 65536));
    std::string text = std::to_string(hundredths / 100);
    if (const int64_t fraction = hundredths % 100; fraction != 0) {
        text += fraction < 10 ? ".0" : ".";
        text += std::to_string(fraction % 10 == 0 ? fraction / 10 : fraction);
    }
    return text;
}

uint16_t pageKeyCode(const std::string& word) {
    // Names are tried first, then any single character as its byte. So "9" is the character 9,
    // code 57, while "13" is read as code 13.
    if (const NamedKey* key = namedKey(kPageKeys, word))
        return static_cast<uint16_t>(key->code);
    if (word.size() == 1)
        return static_cast<unsigned char>(word[0]);
    if (!isWhole(word))
        fail("unknown key: " + word + " (a character, a code, or one of " + pageKeyNames() + ")");
    return static_cast<uint16_t>(numberIn(word, 0, 65535));
}

int dialogVirtualKey(const std::string& word) {
    if (const NamedKey* key = namedKey(kDialogKeys, word))
        return key->code;
    // Lower-case letters become the upper-case virtual-key codes, and digits keep their character
    // codes. An upper-case letter or other character fails.
    if (word.size() == 1 && word[0] >= 'a' && word[0] <= 'z')
        return word[0] - 'a' + 'A';
    if (word.size() == 1 && word[0] >= '0' && word[0] <= '9')
        return word[0];
    fail("unknown key: " + word + " (a letter, a digit, or one of " + dialogKeyNames() + ")");
}

int buttonId(const std::string& word) {
    // The four names map to fixed ids. Anything else must be a whole number from 1, so "0" fails.
    if (word == "ok")
        return 1;
    if (word == "cancel")
        return 2;
    if (word == "yes")
        return 6;
    if (word == "no")
        return 7;
    // Buttons of message boxes have ids from 1.
    const int id = whole(word);
    if (id < 1)
        fail("out of range: " + word);
    return id;
}

std::string textFrom(const Words& words, size_t from) {
    std::string text;
    // A from at or beyond the end gives an empty string.
    for (size_t i = from; i < words.size(); ++i)
        text += (i > from ? " " : "") + words[i];
    return text;
}

std::string pageKeyNames() {
    return keyNames(kPageKeys);
}

std::string dialogKeyNames() {
    return keyNames(kDialogKeys);
}

void checkArg(const Arg& arg, const std::string& word) {
    // Only the verdict counts; each reading's value is dropped. Literal, Choice and Flags share
    // the oneOf test. Word and Text accept any word, Index takes 0 and up, and Byte takes 0 to
    // 255.
    switch (arg.kind) {
    case ArgKind::Literal:
    case ArgKind::Choice:
    case ArgKind::Flags:
        if (!oneOf(arg.name, word))
            fail("expected " + arg.name + ", not " + word);
        return;
    case ArgKind::Word:
    case ArgKind::Text:
        return;
    case ArgKind::Whole:
        whole(word);
        return;
    case ArgKind::Index:
        if (whole(word) < 0)
            fail("out of range: " + word);
        return;
    case ArgKind::Byte:
        if (const int value = whole(word); value < 0 || value > 255)
            fail("out of range: " + word);
        return;
    case ArgKind::Page:
        pageIndex(word);
        return;
    case ArgKind::Coordinate:
        coordinate(word);
        return;
    case ArgKind::Percent:
        zoomFactor(word);
        return;
    case ArgKind::PageKey:
        pageKeyCode(word);
        return;
    case ArgKind::DialogKey:
        dialogVirtualKey(word);
        return;
    case ArgKind::ButtonId:
        buttonId(word);
        return;
    }
}

std::string argSyntax(const Arg& arg) {
    // Flags bracket each flag alone ("[shift] [ctrl]"). An optional argument brackets its whole
    // name ("[on|off]").
    if (arg.kind == ArgKind::Flags) {
        std::string syntax;
        for (const std::string& flag : choicesOf(arg.name))
            syntax += (syntax.empty() ? "[" : " [") + flag + "]";
        return syntax;
    }
    return arg.optional ? "[" + arg.name + "]" : arg.name;
}

} // namespace plughost
