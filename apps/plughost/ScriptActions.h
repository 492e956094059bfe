// The actions of operator scripts, as one table: each form of an action with the kinds of its
// words, the handler that performs it and its help line. The read-first pass checks every line
// against it, ScriptRunner::perform dispatches through it, and --help (and the README's list,
// which a test holds to it) is printed from it.
#pragma once

#include "ScriptArguments.h"

#include <string>
#include <vector>

namespace plughost {

class ScriptRunner;

using ActionHandler = void (*)(ScriptRunner& runner, const Words& words);

struct ScriptAction {
    std::string name;
    std::vector<Arg> args;
    ActionHandler handler;
    std::string help;
    // Waits in the operator's queue for its window, or for the host's question.
    bool queued = false;

    // "click PAGE X Y [shift] [ctrl] [alt] [double]"
    std::string usage() const;
};

const std::vector<ScriptAction>& scriptActions();

// The form of the action a line is, its words checked against their kinds; throws ScriptError
// for a line that is no action's form, or whose words do not fit.
const ScriptAction& checkedAction(const Words& words);

// The actions, their arguments and what they do, for --help and the README.
std::string scriptLanguage();

} // namespace plughost
