// Loads plug-in libraries and drives the start-up protocol: PlugInMain, set-up and handshake
// of each library, then import-and-register of every plug-in, init of every plug-in and the
// app-initialized notification; at shutdown, unload in the reverse order of loading.
#pragma once

#include "host/Host.h"

#include <memory>
#include <string>
#include <vector>

namespace host {

struct PluginRecord {
    std::string file;          // the library's path, or a label for an in-process plug-in
    bool loaded = false;       // false: refused, see refusal
    std::string refusal;       // why the host did not load it
    std::string extensionName; // from the handshake
    uint32_t extensionId = 0;
    HINSTANCE instance = nullptr;
    HostCallback exportTables = nullptr;
    HostCallback importReplaceAndRegister = nullptr;
    HostCallback init = nullptr;
    HostCallback unload = nullptr;
    bool started = false; // import-and-register and init answered true
    bool unloaded = false;
};

class PluginLoader {
public:
    PluginLoader();
    ~PluginLoader();

    // The version the host announces to PlugInMain.
    void setHostVersion(uint32_t version) { hostVersion_ = version; }

    // PlugInMain, set-up and handshake of one library (dlopen). A library that cannot be
    // opened, lacks the export or refuses a step is reported by name and not loaded.
    const PluginRecord& load(const std::string& path);
    // The same for a plug-in linked into this process (tests).
    const PluginRecord& loadLinked(const std::string& label, HostPlugInMainProc plugInMain,
                                   HINSTANCE instance);
    // Every "*.api" file of the folder, in file-name order.
    void loadFolder(const std::string& folder);

    // Import-and-register of every loaded plug-in, then init of each, then notification 0.
    void start();
    // Closes every open view, then unloads every started plug-in in the reverse order of
    // loading. Libraries stay mapped
    // until the process ends: tools, replaced entries and callbacks may still point into them.
    void shutdown();

    const std::vector<std::unique_ptr<PluginRecord>>& plugins() const { return plugins_; }

private:
    PluginRecord& handshake(PluginRecord& record, HostPlugInMainProc plugInMain);

    uint32_t hostVersion_ = 0x20000;
    std::vector<std::unique_ptr<PluginRecord>> plugins_;
};

} // namespace host
