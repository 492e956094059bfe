// The command line of plughost.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plughost {

struct Options {
    std::string pluginFolder; // empty: the plug-ins of the build tree
    bool loadPlugins = true;
    bool help = false;
    std::string openFile;        // --open: a PDF file to open in the host
    std::string saveAs;          // --save-as: where to save it
    std::string script;          // --script: an operator script to run
    bool rewriteContent = false; // --rewrite-content: commit every page's content unchanged
    bool virtualClock = false;   // --virtual-clock: waits take no real time
};

// Parses the arguments after the program name; answers an error text for a bad command line.
std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& out);
std::string usage();

} // namespace plughost
