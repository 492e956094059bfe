#include "Options.h"

#include "ScriptActions.h"

namespace plughost {

std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--plugins") {
            if (i + 1 >= args.size())
                return "--plugins needs a folder";
            out.pluginFolder = args[++i];
        } else if (arg == "--open" || arg == "--save-as" || arg == "--script") {
            if (i + 1 >= args.size())
                return arg + " needs a file";
            (arg == "--open"     ? out.openFile
             : arg == "--script" ? out.script
                                 : out.saveAs) = args[++i];
        } else if (arg == "--rewrite-content") {
            out.rewriteContent = true;
        } else if (arg == "--virtual-clock") {
            out.virtualClock = true;
        } else if (arg == "--no-plugins") {
            out.loadPlugins = false;
        } else if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else {
            return "unknown argument: " + arg;
        }
    }
    if (!out.saveAs.empty() && out.openFile.empty())
        return "--save-as needs --open";
    if (out.rewriteContent && out.openFile.empty())
        return "--rewrite-content needs --open";
    return std::nullopt;
}

std::string usage() {
    return "usage: plughost [--plugins DIR | --no-plugins]\n"
           "                [--open FILE [--rewrite-content] [--save-as OUT]]\n"
           "                [--script FILE] [--virtual-clock]\n"
           "  With neither --open nor --script, runs the built-in tour of the bundled sample.\n"
           "  --plugins DIR   load the plug-ins (*.api) of DIR instead of the build tree's\n"
           "  --no-plugins    run the host without plug-ins\n"
           "  --open FILE     open a PDF file in the host\n"
           "  --rewrite-content  regenerate every page's content unchanged before saving\n"
           "  --save-as OUT   save the opened file into OUT\n"
           "  --virtual-clock time moves only while the plug-ins wait (sleeps, timers), at once\n"
           "  --script FILE   run an operator script, one action per line:\n" +
           scriptLanguage();
}

} // namespace plughost
