// The kinds of word an operator script's action takes, and their readings. The read-first pass
// checks every word of a script against its kind; the actions then read the same words with the
// same functions, so a word that passed the check reads without failing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plughost {

using Words = std::vector<std::string>;

enum class ArgKind {
    Literal,    // one of the words of the name ("type|replace"): selects the action's form
    Choice,     // one of the words of the name ("on|off")
    Word,       // any word (a file, a caption, a control's id or text)
    Text,       // the rest of the line, one word or more, joined by blanks
    Whole,      // a whole number
    Index,      // a whole number from 0 (a row, a column)
    Byte,       // a whole number from 0 to 255
    Page,       // a page number, from 1
    Coordinate, // a point's coordinate in a page's space
    Percent,    // a zoom percentage
    PageKey,    // a key pressed on a page: a character, a code or a key name
    DialogKey,  // a key pressed in a dialog: a letter, a digit or a key name
    ButtonId,   // ok, cancel, yes, no or a button's id
    Flags,      // the rest of the line: words of the name ("shift|ctrl|alt"), each at most once
};

struct Arg {
    ArgKind kind;
    std::string name; // as --help shows it; for Literal, Choice and Flags the words allowed
    bool optional = false;
};

// Throws ScriptError when word is not of the argument's kind.
void checkArg(const Arg& arg, const std::string& word);
// Whether word is one of the '|'-separated words of choices.
bool oneOf(const std::string& choices, const std::string& word);
// How --help shows the argument: "PAGE", "[on|off]", "[shift] [ctrl]".
std::string argSyntax(const Arg& arg);

// Readings, each throwing ScriptError for a word of another kind.
double number(const std::string& word);
double numberIn(const std::string& word, double lowest, double highest);
int whole(const std::string& word);
bool isWhole(const std::string& word);  // digits only: an id, not a name
int pageIndex(const std::string& word); // from 0
double coordinate(const std::string& word);
// A zoom percentage as the host takes it: a 16.16 fixed-point factor above 0.
int32_t zoomFactor(const std::string& word);
// The percentage a zoom factor stands for, as a script writes it: rounded to two decimals,
// which gives back every percentage written with two decimals at most, and none when whole.
std::string zoomPercent(int32_t factor);
uint16_t pageKeyCode(const std::string& word);
int dialogVirtualKey(const std::string& word);
int buttonId(const std::string& word);
// The words from `from` on, joined by blanks.
std::string textFrom(const Words& words, size_t from);

// The key names each kind of key takes, for --help.
std::string pageKeyNames();
std::string dialogKeyNames();

} // namespace plughost
