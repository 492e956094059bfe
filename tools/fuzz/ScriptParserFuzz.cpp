// Fuzz target for plughost's operator scripts: any bytes as a script run on a fresh host, with
// the bundled sample beside it. Paths that lead out of the temporary root are not tried. An action
// that cannot run fails the script with a message; no other way out is allowed.
#include "FuzzHost.h"
#include "ScriptRunner.h"

#include "loader/HostReset.h"

#include <win32/StandInReset.h>

#include <cctype>
#include <filesystem>
#include <sstream>

namespace {

// Scripts name files by path: this program's reads and writes stay inside the root, so no
// action line may hold "..", nor a word that starts with a slash.
bool insideRoot(const std::string& text) {
    if (text.find("..") != std::string::npos)
        return false;
    for (size_t at = text.find('/'); at != std::string::npos; at = text.find('/', at + 1)) {
        if (at == 0 || std::isspace(static_cast<unsigned char>(text[at - 1])) ||
            text[at - 1] == '"' || text[at - 1] == '\'')
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path inputs = [] {
        const std::filesystem::path folder = fuzz::root() / "inputs";
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(HALVORN_EXAMPLES_DIR "/sample.pdf", folder / "sample.pdf");
        return folder;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!insideRoot(text))
        return 0;
    host::resetHost();
    win32::resetStandIn();
    // Files the script writes go to the current folder: the temporary root, for this run only
    // (libFuzzer names its folders relative to the folder it started in).
    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::current_path(fuzz::root());
    std::ostringstream out;
    plughost::ScriptRunner runner(out, inputs);
    std::istringstream script(text);
    try {
        runner.run(script);
    } catch (const plughost::ScriptError&) {
    }
    std::filesystem::current_path(started);
    // Nothing stays open for the next input, nor for the exit.
    host::resetHost();
    win32::resetStandIn();
    return 0;
}
