// plughost: the command-line host. Loads the plug-ins, reports each one, and shuts down.
#include "Options.h"

#include "document/OpenSaveStep.h"
#include "loader/PluginLoader.h"

#include <filesystem>
#include <iostream>

#ifndef HALVORN_PLUGIN_DIR
#define HALVORN_PLUGIN_DIR "plugins"
#endif

int main(int argc, char** argv) {
    plughost::Options options;
    if (auto error = plughost::parseOptions({argv + 1, argv + argc}, options)) {
        std::cerr << "plughost: " << *error << "\n" << plughost::usage();
        return 2;
    }
    if (options.help) {
        std::cout << plughost::usage();
        return 0;
    }

    host::PluginLoader loader;
    if (options.loadPlugins) {
        const std::string folder =
            options.pluginFolder.empty() ? HALVORN_PLUGIN_DIR : options.pluginFolder;
        if (!std::filesystem::is_directory(folder)) {
            std::cerr << "plughost: no plug-in folder " << folder << "\n";
            return 1;
        }
        loader.loadFolder(folder);
        loader.start();
    }
    int refused = 0;
    for (const auto& plugin : loader.plugins()) {
        const std::string file = std::filesystem::path(plugin->file).filename().string();
        if (plugin->loaded) {
            std::cout << file << ": " << plugin->extensionName << "\n";
        } else {
            std::cout << file << ": refused: " << plugin->refusal << "\n";
            ++refused;
        }
    }
    int documentFailed = 0;
    if (!options.openFile.empty())
        documentFailed = host::openAndSaveAs(options.openFile, options.saveAs, std::cerr);
    loader.shutdown();
    return refused == 0 && documentFailed == 0 ? 0 : 1;
}
