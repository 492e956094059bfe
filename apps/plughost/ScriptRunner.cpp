#include "ScriptRunner.h"

#include "ScriptActions.h"
#include "WindowActions.h"

#include "win32/OperatorQueue.h"

#include <string_view>

namespace plughost {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

std::vector<std::string> splitWords(const std::string& line) {
    Words words;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        if (line[i] == '#')
            break;
        if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string::npos)
                throw ScriptError("a quote is not closed");
            words.push_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        const size_t end = line.find_first_of(" \t\r#", i);
        words.push_back(line.substr(i, end == std::string::npos ? std::string::npos : end - i));
        i = end == std::string::npos ? line.size() : end;
    }
    return words;
}

std::string linePrefix(int line, const std::string& action) {
    return "line " + std::to_string(line) + " (" + action + "): ";
}

void ScriptRunner::queue(std::unique_ptr<win32::OperatorAction> action, const Words& words) {
    win32::operatorQueue().push(onLine(line_, words, std::move(action)));
}

ScriptRunner::ScriptRunner(std::ostream& out, std::filesystem::path inputFolder)
    : out_(out), inputFolder_(std::move(inputFolder)) {}

void ScriptRunner::run(std::istream& script) {
    struct Line {
        int number;
        Words words;
        const ScriptAction* action;
    };
    // The whole script is read and checked first, so that a line that is not an action's form
    // fails before any action runs.
    std::vector<Line> lines;
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        // A byte-order mark, as editors on Windows begin a UTF-8 file with, is no part of the
        // first line.
        if (number == 1 && text.rfind(kByteOrderMark, 0) == 0)
            text.erase(0, kByteOrderMark.size());
        Words words;
        try {
            words = splitWords(text);
        } catch (const ScriptError& error) {
            throw LineError("line " + std::to_string(number) + ": " + error.what());
        }
        if (words.empty())
            continue;
        const ScriptAction* action = nullptr;
        try {
            action = &checkedAction(words);
        } catch (const ScriptError& error) {
            throw LineError(linePrefix(number, words[0]) + error.what());
        }
        lines.push_back({number, std::move(words), action});
    }
    // A run of queued lines is queued whole before any of it is performed, so that the answer
    // to a box an action on an open dialog raises may follow that action.
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        line_ = line.number;
        try {
            line.action->handler(*this, line.words);
            if (i + 1 < lines.size() && line.action->queued && lines[i + 1].action->queued)
                continue;
            performReadyWindowActions();
        } catch (const LineError&) {
            throw;
        } catch (const std::exception& error) {
            throw LineError(linePrefix(line.number, line.words[0]) + error.what());
        }
    }
}

bool ScriptRunner::waitsInQueue(const Words& words) {
    return checkedAction(words).queued;
}

void ScriptRunner::perform(const Words& words) {
    checkedAction(words).handler(*this, words);
}

} // namespace plughost
