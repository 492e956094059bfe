// Runs operator scripts: plain text, one action per line, acting on the host as the person at
// the screen would (documents, menus, toolbars, tools, mouse and keys on pages, undo, answers
// to the host's alerts and dialogs) and printing what the host shows. The actions are the
// table of ScriptActions.h.
#pragma once

#include <filesystem>
#include <istream>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace win32 {
class OperatorAction;
}

namespace plughost {

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A failure whose message already names the script line it comes from.
struct LineError : ScriptError {
    using ScriptError::ScriptError;
};

// "line 3 (dialog): ": how a failure names its line.
std::string linePrefix(int line, const std::string& action);

// A line's words, split at blanks: a word in double quotes may hold blanks and '#'; a '#'
// outside quotes starts a comment. Throws ScriptError for a quote left open.
std::vector<std::string> splitWords(const std::string& line);

class ScriptRunner {
public:
    // Files to open are found in inputFolder; files written go to the current folder.
    ScriptRunner(std::ostream& out, std::filesystem::path inputFolder);

    // Checks every line, then runs them; throws ScriptError naming the line of the first line
    // that is not an action's form (before any action runs) or of the first action that fails.
    void run(std::istream& script);
    // One action, already split into words.
    void perform(const std::vector<std::string>& words);

    // Whether the action waits in a queue for its window or the host's question: "dialog",
    // "box", "menuitem", "colour", "answer", "print dialog", "picture".
    static bool waitsInQueue(const std::vector<std::string>& words);

    // For the actions' handlers.
    std::ostream& out() { return out_; }
    const std::filesystem::path& inputFolder() const { return inputFolder_; }
    // Queues a window action of the line being run.
    void queue(std::unique_ptr<win32::OperatorAction> action,
               const std::vector<std::string>& words);

private:
    std::ostream& out_;
    std::filesystem::path inputFolder_;
    int line_ = 0;
};

} // namespace plughost
