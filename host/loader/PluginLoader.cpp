/*
 * Loads plug-in libraries, or plug-ins linked into the process, and takes each one through a fixed
 * sequence of calls. load and loadLinked add a PluginRecord to plugins_ and pass it to handshake,
 * which calls PlugInMain, then the set-up procedure PlugInMain returns, then the handshake
 * procedure set-up returns, and keeps the step callbacks on the record. start runs export-tables
 * and import-and-register on every loaded plug-in before any init, so all plug-ins have registered
 * before any one initialises. shutdown closes the views, then calls unload on the started
 * plug-ins, newest first.
 */
#include "loader/PluginLoader.h"

#include "core/Atoms.h"
#include "core/Notifications.h"
#include "core/PluginCall.h"
#include "core/TableInstances.h"
#include "view/DocViews.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>

namespace host {

namespace {

// Extension ids are handed out from 1 across all loaders, in the order set-up is attempted; an id
// is used up even when set-up then refuses.
uint32_t nextExtensionId = 1;

// True only when the step callback answers nonzero.
bool callStep(HostCallback step, const char* what) {
    return callPluginProc<HostPluginStepProc>(step, what, HostBool{0}) != 0;
}

} // namespace

PluginLoader::PluginLoader() = default;
PluginLoader::~PluginLoader() = default;

const PluginRecord& PluginLoader::load(const std::string& path) {
    auto record = std::make_unique<PluginRecord>();
    record->file = path;
    // The record is appended before any step, so a refused library still appears in plugins() with
    // its refusal. The unique_ptr keeps r valid when the vector reallocates.
    PluginRecord& r = *plugins_.emplace_back(std::move(record));

    // RTLD_NOW resolves every symbol now, so a library with unresolved symbols is refused here
    // rather than failing at a later call; RTLD_LOCAL keeps its symbols from resolving other
    // plug-ins' references.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* error = dlerror();
        r.refusal = std::string("cannot be opened: ") + (error ? error : "unknown error");
        return r;
    }
    auto plugInMain = reinterpret_cast<HostPlugInMainProc>(dlsym(library, "PlugInMain"));
    if (plugInMain == nullptr) {
        r.refusal = "has no PlugInMain export";
        return r;
    }
    // dladdr gives the base address of the loaded object holding PlugInMain, which serves as the
    // instance handle; if it fails, instance stays null.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(plugInMain), &info) != 0)
        r.instance = static_cast<HINSTANCE>(info.dli_fbase);
    return handshake(r, plugInMain);
}

const PluginRecord& PluginLoader::loadLinked(const std::string& label,
                                             HostPlugInMainProc plugInMain, HINSTANCE instance) {
    auto record = std::make_unique<PluginRecord>();
    record->file = label;
    record->instance = instance;
    PluginRecord& r = *plugins_.emplace_back(std::move(record));
    return handshake(r, plugInMain);
}

PluginRecord& PluginLoader::handshake(PluginRecord& r, HostPlugInMainProc plugInMain) {
    uint32_t answered = 0;
    HostSetupProc setup = nullptr;
    HostWindowsData windowsData{0, r.instance};
    // PlugInMain fills `answered` and `setup`; `answered` is then passed on to set-up.
    const HostBool mainOk = callIntoPlugin<HostBool>(
        "PlugInMain", 0, [&] { return plugInMain(hostVersion_, &answered, &setup, &windowsData); });
    if (!mainOk || setup == nullptr) {
        r.refusal = "PlugInMain refused the host";
        return r;
    }

    HostSetupData setupData{};
    setupData.handshakeVersion = 0x20000;
    // The id is taken before set-up runs, so a refused set-up still consumes one.
    setupData.extensionId = nextExtensionId++;
    setupData.coreTable = &coreTable();
    const HostBool setupOk =
        callIntoPlugin<HostBool>("set-up", 0, [&] { return setup(answered, &setupData); });
    if (!setupOk || setupData.handshake == nullptr) {
        r.refusal = "set-up refused (handshake version or a missing host table)";
        return r;
    }
    r.extensionId = setupData.extensionId;

    HandshakeData handshakeData{};
    // The handshake procedure comes from set-up's data and is cast to its own procedure type
    // before the call.
    const HostBool handshakeOk = callIntoPlugin<HostBool>("handshake", 0, [&] {
        return HostProcAs<HostHandshakeProc>(setupData.handshake)(0x20000, &handshakeData);
    });
    if (!handshakeOk) {
        r.refusal = "handshake refused";
        return r;
    }
    r.extensionName = atoms().toString(handshakeData.extensionName);
    r.exportTables = handshakeData.exportTables;
    r.importReplaceAndRegister = handshakeData.importReplaceAndRegister;
    r.init = handshakeData.init;
    r.unload = handshakeData.unload;
    // Set only after all three steps succeed; start skips records without it.
    r.loaded = true;
    return r;
}

void PluginLoader::loadFolder(const std::string& folder) {
    std::vector<std::string> files;
    // Not recursive: only files directly in the folder are loaded. directory_iterator throws if
    // the folder cannot be opened.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".api")
            files.push_back(entry.path().string());
    // Sorting the full paths fixes the load order, and so the order of start and the reverse order
    // of shutdown.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files)
        load(file);
}

void PluginLoader::start() {
    for (auto& r : plugins_) {
        if (!r->loaded)
            continue;
        // Export-tables' answer is ignored; only import-and-register can drop a plug-in.
        callStep(r->exportTables, "export-tables");
        if (!callStep(r->importReplaceAndRegister, "import-and-register")) {
            r->loaded = false;
            r->refusal = "import-and-register answered false";
        }
    }
    // A second pass, so that init runs only after every plug-in has imported and registered.
    for (auto& r : plugins_) {
        if (!r->loaded)
            continue;
        if (callStep(r->init, "init")) {
            r->started = true;
        } else {
            r->loaded = false;
            r->refusal = "init answered false";
        }
    }
    // Sent even when no plug-in started.
    notifications().send(HostNotifyAppInitialized, nullptr);
}

void PluginLoader::shutdown() {
    docViews().closeAll();
    for (auto it = plugins_.rbegin(); it != plugins_.rend(); ++it) {
        PluginRecord& r = **it;
        // Only plug-ins whose init succeeded get unload, and the unloaded flag makes a second
        // shutdown skip them.
        if (!r.started || r.unloaded)
            continue;
        callStep(r.unload, "unload");
        r.unloaded = true;
    }
}

} // namespace host
