/*
 * Turns the argument list into an Options record, or into the error text that refuses it, and
 * writes the usage text. parseOptions reads flags left to right and takes the next argument as the
 * value of the four options that need one. It checks the combinations only once all flags are
 * read, so their order on the line does not matter, and it reports the first check that fails. A
 * given script path is checked on disk last, unless help was asked for.
 */
#include "Options.h"

#include "ScriptActions.h"

#include <filesystem>
#include <set>

namespace plughost {

namespace {

// Why a script file cannot be run, named as --open names a file that is no PDF; nothing when
// it is a regular file.
std::optional<std::string> scriptFileProblem(const std::string& path) {
    std::error_code error;
    // The error_code overload reports a missing path as a status that does not exist instead of
    // throwing.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status))
        return path + ": no such file";
    if (std::filesystem::is_directory(status))
        return path + ": is a folder, not a script";
    // A pipe or a device is never read: reading one could wait for ever.
    if (!std::filesystem::is_regular_file(status))
        return path + ": is not a regular file, so not a script";
    return std::nullopt;
}

} // namespace

// Fields are written as they are read, so on an error return out may hold part of the line.
std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& out) {
    std::set<std::string> given;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--plugins" || arg == "--open" || arg == "--save-as" || arg == "--script") {
            // A missing or empty next argument is refused; otherwise the value is taken as is,
            // even one starting with --.
            if (i + 1 >= args.size() || args[i + 1].empty())
                return arg + (arg == "--plugins" ? " needs a folder" : " needs a file");
            // A second value would silently replace the first.
            if (!given.insert(arg).second)
                return arg + " is given twice";
            (arg == "--plugins"  ? out.pluginFolder
             : arg == "--open"   ? out.openFile
             : arg == "--script" ? out.script
                                 : out.saveAs) = args[++i];
        } else if (arg == "--rewrite-content") {
            // Flags without a value may repeat; giving one twice only sets it again.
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
    if (given.count("--plugins") != 0 && !out.loadPlugins)
        return "--plugins and --no-plugins cannot be given together";
    if (given.count("--open") != 0 && given.count("--script") != 0)
        return "--open and --script cannot be given together: a script opens its own files";
    if (given.count("--save-as") != 0 && given.count("--open") == 0)
        return "--save-as needs --open";
    if (out.rewriteContent && given.count("--open") == 0)
        return "--rewrite-content needs --open";
    // With --help the script file is not checked, so help prints even for a missing file.
    if (given.count("--script") != 0 && !out.help)
        return scriptFileProblem(out.script);
    return std::nullopt;
}

std::string usage() {
    return "usage: plughost [--plugins DIR | --no-plugins] [--virtual-clock]\n"
           "                [--open FILE [--rewrite-content] [--save-as OUT] | --script FILE]\n"
           "  With neither --open nor --script, runs the built-in tour of the bundled sample;\n"
           "  a script opens the files it acts on itself.\n"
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
