#include "FuzzHost.h"

#include "document/Documents.h"
#include "loader/HostReset.h"
#include "loader/PluginLoader.h"
#include "view/DocViews.h"

#include <win32/PathRoot.h>
#include <win32/StandInReset.h>
#include <windows.h>

#include <fstream>
#include <unistd.h>

namespace fuzz {

const std::filesystem::path& root() {
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "fuzz-root-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in the buffer itself, so pattern then names the folder it
        // made.
        check(mkdtemp(pattern.data()) != nullptr, "temporary root");
        Win32SetPathRoot(pattern.c_str());
        // The folder goes when the run ends, also after a finding (libFuzzer exits then).
        static const std::string made = pattern;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(made, ec);
        });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

std::filesystem::path hostPath(const char* windowsPath) {
    root();
    char buffer[4096];
    check(Win32MapPath(windowsPath, buffer, sizeof buffer) > 0, "path mapping");
    const std::filesystem::path path = buffer;
    std::filesystem::create_directories(path.parent_path());
    return path;
}

void writeFile(const std::filesystem::path& path, const uint8_t* data, size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string writeInput(const uint8_t* data, size_t size, const char* name) {
    const std::filesystem::path path = root() / name;
    writeFile(path, data, size);
    return path.string();
}

void startPlugin(const char* label, HostPlugInMainProc plugInMain) {
    // The loader is made with new and never deleted, so the plug-in stays loaded for the rest of
    // the process; the label and entry of any later call are ignored.
    static host::PluginLoader* loader = [&] {
        host::resetHost();
        win32::resetStandIn();
        root();
        auto* made = new host::PluginLoader;
        const host::PluginRecord& record =
            made->loadLinked(label, plugInMain, reinterpret_cast<HINSTANCE>(0x7000));
        check(record.loaded, "plug-in loads");
        made->start();
        return made;
    }();
    (void)loader;
}

host::DocView* openView(const std::string& path) {
    try {
        return &host::docViews().open(path);
    } catch (const host::DocumentError&) {
        return nullptr;
    }
}

} // namespace fuzz
