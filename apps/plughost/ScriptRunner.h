// Runs operator scripts: plain text, one action per line, acting on the host as the person at
// the screen would (documents, menus, toolbars, tools, mouse and keys on pages, undo, answers
// to the host's alerts and dialogs) and printing what the host shows.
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

class ScriptRunner {
public:
    // Files to open are found in inputFolder; files written go to the current folder.
    ScriptRunner(std::ostream& out, std::filesystem::path inputFolder);

    // Runs every line; throws ScriptError naming the line of the first action that fails.
    void run(std::istream& script);
    // One action, already split into words.
    void perform(const std::vector<std::string>& words);

    // Whether the action waits in a queue for its window or the host's question: "dialog",
    // "box", "menuitem", "colour", "answer", "print dialog", "picture".
    static bool waitsInQueue(const std::vector<std::string>& words);

private:
    // Queues a window action of the line being run.
    void queue(std::unique_ptr<win32::OperatorAction> action, const std::string& verb);

    std::ostream& out_;
    std::filesystem::path inputFolder_;
    int line_ = 0;
};

// The actions and their arguments, for --help and failures.
std::string scriptLanguage();

} // namespace plughost
