#include "Options.h"

namespace plughost {

std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--plugins") {
            if (i + 1 >= args.size())
                return "--plugins needs a folder";
            out.pluginFolder = args[++i];
        } else if (arg == "--no-plugins") {
            out.loadPlugins = false;
        } else if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else {
            return "unknown argument: " + arg;
        }
    }
    return std::nullopt;
}

std::string usage() {
    return "usage: plughost [--plugins DIR | --no-plugins]\n"
           "  --plugins DIR   load the plug-ins (*.api) of DIR instead of the build tree's\n"
           "  --no-plugins    run the host without plug-ins\n";
}

} // namespace plughost
