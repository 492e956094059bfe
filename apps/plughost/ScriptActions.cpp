/*
 * Holds the table of every form of every script action, and checks a script line against it.
 * checkedAction takes the entries named by the line's first word and picks the first whose literal
 * arguments match the words at their places. checkWords then reads each remaining word by its kind
 * through checkArg, and rejects missing or extra words. Forms that share a name are told apart
 * only by their literals, so the table's order decides which form a line gets. Usage, error
 * messages and help all render this same table.
 */
#include "ScriptActions.h"

#include "ActionHandlers.h"
#include "ScriptRunner.h"

namespace plughost {

namespace {

using K = ArgKind;

// Shorthands that build the table's Arg values. A literal's name holds the '|'-separated words
// that select its form.
Arg lit(const char* words) {
    return {K::Literal, words};
}
Arg word(const char* name) {
    return {K::Word, name};
}
Arg text(const char* name) {
    return {K::Text, name};
}
Arg whole(const char* name) {
    return {K::Whole, name};
}
Arg index(const char* name) {
    return {K::Index, name};
}
// A page argument is always shown as "PAGE".
Arg page() {
    return {K::Page, "PAGE"};
}
// X and Y are both Coordinate arguments; only their names differ, and those show only in usage
// text.
Arg x(const char* name = "X") {
    return {K::Coordinate, name};
}
Arg y(const char* name = "Y") {
    return {K::Coordinate, name};
}
Arg dialog() {
    // A dialog is named by one plain word, so no check is made on it here.
    return {K::Word, "ID|CAPTION"};
}
Arg control(const char* name = "CONTROL") {
    return {K::Word, name};
}

using namespace actions;

// Order matters: checkedAction keeps the first entry whose literals match. For example, "colour
// cancel" must come before the R G B form, which has no literal and so would also be chosen, and
// then fail because "cancel" is not a whole number. The final true marks forms that wait in the
// operator's queue.
const std::vector<ScriptAction> kActions = {
    {"open", {word("FILE")}, open, "open a PDF file found next to the script"},
    {"activate", {word("FILE")}, activate, "bring the open document FILE to the front"},
    {"close", {}, close, "close the front document"},
    {"save", {}, save, "save the front document into its file"},
    {"save-as", {word("FILE")}, saveAs, "save the front document as FILE (current folder)"},
    {"goto", {page()}, goTo, "show the page at the top of the view"},
    {"zoom", {{K::Percent, "PERCENT"}}, zoom, "zoom the front view"},
    {"menu", {word("ITEM-NAME")}, menu, "choose the host's menu item of that name"},
    {"button", {word("BUTTON-NAME")}, button, "click the toolbar button of that name"},
    {"tool", {word("TOOL-TYPE")}, tool, "make the tool active, without its command"},
    {"click",
     {page(), x(), y(), {K::Flags, "shift|ctrl|alt|double"}},
     pointer,
     "click a point of a page"},
    {"rightclick", {page(), x(), y()}, pointer, "right-click a point of a page"},
    {"move", {page(), x(), y()}, pointer, "move the mouse to a point of a page"},
    {"drag",
     {page(), x("X1"), y("Y1"), x("X2"), y("Y2"), {K::Flags, "shift|ctrl|alt"}},
     drag,
     "drag from one point of a page to another"},
    {"key",
     {{K::PageKey, "KEY"}, {K::Flags, "shift|ctrl|alt"}},
     key,
     "press a key on the front view"},
    {"undo", {}, undoOrRedo, "undo the front document's last change"},
    {"redo", {}, undoOrRedo, "redo the change undone last"},
    {"answer", {lit("note"), {K::Choice, "ok"}}, answer, "answer the host's next note", true},
    {"answer",
     {lit("confirm"), {K::Choice, "yes|no"}},
     answer,
     "answer the host's next question",
     true},
    {"answer",
     {lit("open|save|folder"), word("PATH|cancel")},
     answer,
     "answer the host's next file dialog",
     true},
    {"answer",
     {lit("popup"), word("ITEM|dismiss")},
     answer,
     "answer the host's next popup menu",
     true},
    {"send", {{K::Choice, "6|7|14"}}, send, "send the plug-ins that notification"},
    {"dialog",
     {dialog(), lit("type|replace"), control(), text("TEXT")},
     window,
     "type into a control, or over its text",
     true},
    {"dialog",
     {dialog(), lit("click|doubleclick|focus"), {K::Word, "CONTROL", true}},
     window,
     "click a control, or the dialog",
     true},
    {"dialog",
     {dialog(), lit("choose"), control(), text("INDEX|TEXT")},
     window,
     "choose an item of a combo or list box",
     true},
    {"dialog",
     {dialog(), lit("dismiss"), control("COMBO")},
     window,
     "open a combo's list and close it",
     true},
    {"dialog",
     {dialog(), lit("key"), {K::DialogKey, "KEY"}, {K::Flags, "ctrl|shift"}},
     window,
     "press a key in the dialog",
     true},
    {"dialog",
     {dialog(),
      lit("cell"),
      control("LIST"),
      index("ROW"),
      index("COLUMN"),
      {K::Flags, "ctrl|shift"}},
     window,
     "click a list view's cell",
     true},
    {"dialog",
     {dialog(), lit("doubleclickcell|rightclickcell"), control("LIST"), index("ROW"),
      index("COLUMN")},
     window,
     "double- or right-click a cell",
     true},
    {"dialog",
     {dialog(), lit("tick"), control("LIST"), index("ROW"), {K::Choice, "on|off"}},
     window,
     "tick or untick a list view's row",
     true},
    {"dialog",
     {dialog(), lit("treeclick|treedoubleclick"), control("TREE"), word("PATH/BY/LEVELS")},
     window,
     "click a tree's item (a level in digits: the nth)",
     true},
    {"dialog",
     {dialog(),
      lit("treeexpand"),
      control("TREE"),
      word("PATH/BY/LEVELS"),
      {K::Choice, "on|off", true}},
     window,
     "expand or collapse a tree's item",
     true},
    {"dialog",
     {dialog(), lit("tab"), control(), index("INDEX")},
     window,
     "click a tab of a tab control",
     true},
    {"dialog",
     {dialog(), lit("trackbar"), control(), whole("POSITION")},
     window,
     "drag a trackbar's thumb to the position",
     true},
    {"dialog", {dialog(), lit("hover"), control()}, window, "move the mouse over a control", true},
    {"dialog", {dialog(), lit("close")}, window, "click the dialog's close box", true},
    {"box",
     {{K::ButtonId, "ok|cancel|yes|no|BUTTON-ID"}},
     window,
     "answer a plug-in's message box",
     true},
    {"menuitem", {text("ID|TEXT|dismiss")}, window, "answer a plug-in's popup menu", true},
    {"colour", {lit("cancel")}, window, "cancel the colour dialog", true},
    {"colour",
     {{K::Byte, "R"}, {K::Byte, "G"}, {K::Byte, "B"}},
     window,
     "answer the colour dialog",
     true},
    {"print", {lit("dialog"), dialog()}, printDialog, "print what the dialog shows", true},
    {"print", {lit("dialogs")}, printDialogs, "print the open dialogs, in the queue's turn", true},
    {"print",
     {lit("views|menus|toolbars|drawing|alerts|filedialogs|boxes|tool|queue")},
     print,
     "print what the host shows"},
    {"picture",
     {lit("dialog"), dialog(), word("FILE.png")},
     pictureDialog,
     "save the dialog as a PNG",
     true},
};

// The forms of an action, one a line.
std::string formsOf(const std::string& name) {
    // Each form goes on its own line, indented two blanks, for the error that lists an action's
    // forms.
    std::string forms;
    for (const ScriptAction& action : kActions)
        if (action.name == name)
            forms += "\n  " + action.usage();
    return forms;
}

// words[0] is the action's name, so argument i sits at words[i + 1]. A literal with no word at its
// place fails, and other kinds are not looked at here. For "answer confirm yes", the "note" form
// fails on "confirm" and the "confirm" form matches.
bool literalsMatch(const ScriptAction& action, const Words& words) {
    for (size_t i = 0; i < action.args.size(); ++i)
        if (action.args[i].kind == K::Literal &&
            (i + 1 >= words.size() || !oneOf(action.args[i].name, words[i + 1])))
            return false;
    return true;
}

[[noreturn]] void fail(const std::string& message) {
    throw ScriptError(message);
}

// Walks the arguments against words from index 1. Running out of words is allowed only at an
// optional or Flags argument. Text and Flags both take the rest of the line, so each ends the
// walk.
void checkWords(const ScriptAction& action, const Words& words) {
    const std::vector<Arg>& args = action.args;
    for (size_t i = 0; i < args.size(); ++i) {
        const Arg& arg = args[i];
        const size_t at = i + 1;
        if (at >= words.size()) {
            if (arg.optional || arg.kind == K::Flags)
                return;
            fail("expected: " + action.usage());
        }
        if (arg.kind == K::Text)
            return;
        if (arg.kind == K::Flags) {
            // Every remaining word must be one of the flags.
            for (size_t rest = at; rest < words.size(); ++rest)
                checkArg(arg, words[rest]);
            return;
        }
        checkArg(arg, words[at]);
    }
    // No word lies beyond the last argument's place.
    if (words.size() <= args.size() + 1)
        return;
    std::string message =
        "one word too many: " + words[args.size() + 1] + "; expected: " + action.usage();
    // With a trailing Word argument, the hint joins that argument's word with the extras. For
    // "open my file.pdf", args.size() is 1, so it suggests "my file.pdf".
    if (!args.empty() && args.back().kind == K::Word)
        message += "; a name with blanks goes in quotes: \"" + textFrom(words, args.size()) + "\"";
    fail(message);
}

} // namespace

// The name followed by each argument's syntax, e.g. "zoom PERCENT" or "drag PAGE X1 Y1 X2 Y2
// [shift] [ctrl] [alt]".
std::string ScriptAction::usage() const {
    std::string text = name;
    for (const Arg& arg : args)
        text += " " + argSyntax(arg);
    return text;
}

const std::vector<ScriptAction>& scriptActions() {
    return kActions;
}

// The first entry whose literals match is final: if checkWords throws, later forms are not tried.
// known separates an unknown name, answered with the whole language, from a known name whose
// literals fit no form, answered with that name's forms.
const ScriptAction& checkedAction(const Words& words) {
    bool known = false;
    for (const ScriptAction& action : kActions) {
        if (action.name != words[0])
            continue;
        known = true;
        if (!literalsMatch(action, words))
            continue;
        checkWords(action, words);
        return action;
    }
    if (!known)
        fail("unknown action " + words[0] + "; the actions are:\n" + scriptLanguage());
    // fail never returns, so no return value is needed after it.
    fail("expected one of:" + formsOf(words[0]));
}

namespace {

// The text broken at blanks into lines of at most kWidth columns, the later ones indented.
std::string wrapped(const std::string& text) {
    // After a break, the new line starts with three blanks, and no joining blank is added while a
    // line is empty or only that indent. A line breaks only when it holds a word already, so a
    // word longer than kWidth stands uncut on a line of its own.
    constexpr size_t kWidth = 96;
    std::string lines, line;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(start, end - start);
        if (!line.empty() && line.size() + 1 + word.size() > kWidth) {
            lines += line + "\n";
            line = "   ";
        }
        line += (line.empty() || line == "   " ? "" : " ") + word;
        start = end + 1;
    }
    return lines + line + "\n";
}

} // namespace

std::string scriptLanguage() {
    // Help text starts at column 48. When the indented usage plus two blanks does not fit, the
    // help goes on the next line, indented 48. For "  close" (7 characters), 41 blanks pad it to
    // the column.
    constexpr size_t kHelpColumn = 48;
    std::string text;
    for (const ScriptAction& action : kActions) {
        std::string line = "  " + action.usage();
        line += line.size() + 2 <= kHelpColumn ? std::string(kHelpColumn - line.size(), ' ')
                                               : "\n" + std::string(kHelpColumn, ' ');
        text += line + action.help + "\n";
    }
    // The notes on keys, controls and pages follow the table, each wrapped; the key lists come
    // from the same tables that the key readings use.
    return text + wrapped("KEY on a page: a character, a code, or " + pageKeyNames() + ".") +
           wrapped("KEY in a dialog: a letter, a digit, or " + dialogKeyNames() + ".") +
           wrapped("CONTROL, LIST, COMBO, TREE: a control's id, or the text it shows (a label's "
                   "text names the control after the label).") +
           wrapped("Pages count from 1; X and Y are points in the page's own space. Actions for "
                   "windows wait in the operator's queue until their window is open. A word in "
                   "double quotes may hold blanks and #; a # outside quotes starts a comment. "
                   "Every line is checked against these forms before the first action runs.");
}

} // namespace plughost
