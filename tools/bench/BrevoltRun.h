// Brevolt linked into a benchmark's child process: the screening server's "screen.ini" put in
// place and read, and the plug-in started in the host.
#pragma once

#include "ProcessRun.h"

#include "PluginStartup.h"
#include "ScreenServerTables.h"
#include "ServerIniText.h"
#include "loader/PluginLoader.h"

#include <win32/PathRoot.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

inline void startBrevolt(host::PluginLoader& loader) {
    loader.loadLinked("Brevolt", PlugInMain, reinterpret_cast<HINSTANCE>(0x7100));
    loader.start();
}

// The server's "screen.ini" with its dot types and curves, written where Brevolt looks for it
// before the plug-in starts; LoadScreenTablesFrom(kServerIni) reads it into Brevolt's tables.
inline void writeServerIni() {
    char ini[4096];
    if (Win32MapPath(kServerIni, ini, sizeof ini) == 0)
        throw std::runtime_error("no place for the server's INI file");
    std::filesystem::create_directories(std::filesystem::path(ini).parent_path());
    std::ofstream(ini) << ServerIniText(1);
}
