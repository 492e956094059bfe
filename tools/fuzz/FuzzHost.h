// What the fuzz targets share: the Windows drives in a temporary folder made once per process,
// the input written to a file there, and a plug-in linked into the program, loaded and started
// in a fresh host.
#pragma once

#include "host/HostCallbacks.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace host {
class DocView;
}

namespace fuzz {

// Ends the run with the reason when a property the target checks does not hold.
inline void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

// The folder the Windows drives map onto, made on the first call.
const std::filesystem::path& root();
// Where a Windows path ("C:\...") lives on disk; its folder is made.
std::filesystem::path hostPath(const char* windowsPath);
// Writes the input into a file and answers its path.
void writeFile(const std::filesystem::path& path, const uint8_t* data, size_t size);
std::string writeInput(const uint8_t* data, size_t size, const char* name);

// Loads and starts the plug-in once, in a fresh host.
void startPlugin(const char* label, HostPlugInMainProc plugInMain);
// Opens a PDF in a view; null when the host refuses the file.
host::DocView* openView(const std::string& path);

} // namespace fuzz
