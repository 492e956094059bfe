// plughost: the command-line host. Loads the plug-ins and reports each one, then opens and
// saves a file or runs an operator script (the built-in tour when given neither), and shuts
// down.
#include "DefaultScript.h"
#include "Options.h"
#include "ScriptRunner.h"
#include "WindowActions.h"

#include "document/OpenSaveStep.h"
#include "loader/PluginLoader.h"
#include "pdfedit/ContentRewrite.h"
#include "win32/Clock.h"
#include "win32/OperatorQueue.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#ifndef HALVORN_PLUGIN_DIR
// Used when neither the build nor the options name a plug-in folder.
#define HALVORN_PLUGIN_DIR "plugins"
#endif

namespace {

// Runs a script; answers 0 when every action ran and no queued answer was left unused.
int runScript(std::istream& script, const std::filesystem::path& inputFolder) {
    plughost::ScriptRunner runner(std::cout, inputFolder);
    try {
        runner.run(script);
    } catch (const plughost::ScriptError& error) {
        std::cerr << "plughost: " << error.what() << "\n";
        return 1;
    }
    // A script that ran to its end can still leave queued actions whose window never opened or
    // whose answer was never asked for; that also counts as failure.
    if (win32::operatorQueue().size() != 0) {
        std::cerr << "plughost: the script ended with actions nobody took:\n";
        for (const std::string& action : win32::operatorQueue().pending())
            std::cerr << "  " << action << "\n";
        // Only the head is explained, since the queue runs in order and the head holds back
        // everything behind it.
        if (const std::string why = plughost::whyWaiting(*win32::operatorQueue().head());
            !why.empty())
            std::cerr << "plughost: " << why << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    plughost::Options options;
    // Bad options exit with 2, which sets them apart from the 1 of a failed run.
    if (auto error = plughost::parseOptions({argv + 1, argv + argc}, options)) {
        std::cerr << "plughost: " << *error << "\n" << plughost::usage();
        return 2;
    }
    if (options.help) {
        std::cout << plughost::usage();
        return 0;
    }

    if (options.virtualClock)
        win32::clock::useVirtual();

    host::PluginLoader loader;
    if (options.loadPlugins) {
        const std::string folder =
            options.pluginFolder.empty() ? HALVORN_PLUGIN_DIR : options.pluginFolder;
        // A missing plug-in folder stops the run before anything is loaded or reported.
        if (!std::filesystem::is_directory(folder)) {
            std::cerr << "plughost: no plug-in folder " << folder << "\n";
            return 1;
        }
        loader.loadFolder(folder);
        loader.start();
    }
    int refused = 0;
    // Each refusal is printed and counted, and any refusal makes the exit code 1 even when the run
    // succeeds.
    for (const auto& plugin : loader.plugins()) {
        const std::string file = std::filesystem::path(plugin->file).filename().string();
        if (plugin->loaded) {
            std::cout << file << ": " << plugin->extensionName << "\n";
        } else {
            std::cout << file << ": refused: " << plugin->refusal << "\n";
            ++refused;
        }
    }

    int failed = 0;
    // An open file takes precedence over a script. With neither, the built-in tour runs, reading
    // its input from the examples folder.
    if (!options.openFile.empty()) {
        failed = options.rewriteContent
                     ? host::rewriteContentAndSaveAs(options.openFile, options.saveAs, std::cerr)
                     : host::openAndSaveAs(options.openFile, options.saveAs, std::cerr);
    } else if (!options.script.empty()) {
        std::ifstream script(options.script);
        if (!script) {
            std::cerr << "plughost: cannot read " << options.script << "\n";
            failed = 1;
        } else {
            // Files the script opens are looked up in the script's own folder.
            failed = runScript(script, std::filesystem::path(options.script).parent_path());
        }
    } else {
        std::istringstream tour(plughost::kDefaultScript);
        failed = runScript(tour, HALVORN_EXAMPLES_DIR);
    }
    // Reached after every run, whether it failed or not, so the plug-ins are always shut down.
    loader.shutdown();
    return refused == 0 && failed == 0 ? 0 : 1;
}
