// Brevolt linked into a benchmark's child process: the screening server's "screen.ini" put in
// place and read, and the plug-in started in the host.
#pragma once

#include "ProcessRun.h"
#include "ServerIniFile.h"

#include "PluginStartup.h"
#include "ScreenServerTables.h"
#include "loader/PluginLoader.h"

inline void startBrevolt(host::PluginLoader& loader) {
    loader.loadLinked("Brevolt", PlugInMain, reinterpret_cast<HINSTANCE>(0x7100));
    loader.start();
}

// Brevolt started with the server's "screen.ini" in place and read into its tables.
inline void startBrevoltWithServer(host::PluginLoader& loader) {
    writeServerIni();
    startBrevolt(loader);
    LoadScreenTablesFrom(kServerIni);
}
