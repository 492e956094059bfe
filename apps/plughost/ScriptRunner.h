// Runs operator scripts: plain text, one action per line, acting on the host as the person at
// the screen would (documents, menus, toolbars, tools, mouse and keys on pages, undo, answers
// to the host's alerts and dialogs) and printing what the host shows.
#pragma once

#include <filesystem>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace plughost {

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ScriptRunner {
public:
    // Files to open are found in inputFolder; files written go to the current folder.
    ScriptRunner(std::ostream& out, std::filesystem::path inputFolder);

    // Runs every line; throws ScriptError naming the line of the first action that fails.
    void run(std::istream& script);
    // One action, already split into words.
    void perform(const std::vector<std::string>& words);

private:
    std::ostream& out_;
    std::filesystem::path inputFolder_;
};

// The actions and their arguments, for --help and failures.
std::string scriptLanguage();

} // namespace plughost
