// The screening server's "screen.ini" put in place for a benchmark's child process.
#pragma once

#include "ServerIniText.h"

#include <win32/PathRoot.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

// The server's "screen.ini" with its dot types and curves, written where Brevolt looks for it
// before the plug-in starts; LoadScreenTablesFrom(kServerIni) reads it into Brevolt's tables.
inline void writeServerIni() {
    char ini[4096];
    if (Win32MapPath(kServerIni, ini, sizeof ini) == 0)
        throw std::runtime_error("no place for the server's INI file");
    std::filesystem::create_directories(std::filesystem::path(ini).parent_path());
    std::ofstream(ini) << ServerIniText(1);
}
