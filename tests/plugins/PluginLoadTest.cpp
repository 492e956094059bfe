// The built plug-in libraries, loaded through the host's loader as the host loads them.
#include "ElfExports.h"
#include "HostTestFixture.h"

#include "core/TableRegistry.h"
#include "loader/PluginLoader.h"

#include <filesystem>

namespace {

struct PluginFile {
    const char* file;
    const char* extensionName;
};

// Each built plug-in file with the extension name its load must report. Every parametrised test
// below runs once per entry.
const PluginFile kPlugins[] = {{"Tarnwick.api", "HLVN:HalvornTrapPI"},
                               {"Brevolt.api", "HLVN:HalvornKelvostPI"},
                               {"Osmundel.api", "AcroSDK:Tarvospect"}};

// Lets gtest print a parameter by its file name in test names and failure messages.
void PrintTo(const PluginFile& plugin, std::ostream* out) { *out << plugin.file; }

std::string pluginPath(const char* file) {
    return std::string(HALVORN_PLUGIN_DIR) + "/" + file;
}

class PluginLoad : public HostTest, public ::testing::WithParamInterface<PluginFile> {};

// Exactly one defined global, weak or unique dynamic symbol is allowed. Any extra export fails the
// comparison.
TEST_P(PluginLoad, ExportsOnlyPlugInMain) {
    EXPECT_EQ(exportedSymbols(pluginPath(GetParam().file)), std::vector<std::string>{"PlugInMain"});
}

TEST_P(PluginLoad, LoadsStartsAndUnloadsUnderItsExtensionName) {
    host::PluginLoader loader;
    const host::PluginRecord& r = loader.load(pluginPath(GetParam().file));
    ASSERT_TRUE(r.loaded) << r.refusal;
    EXPECT_EQ(r.extensionName, GetParam().extensionName);
    EXPECT_NE(r.instance, nullptr); // the module base its resources are found under
    loader.start();
    EXPECT_TRUE(r.started);
    loader.shutdown();
    EXPECT_TRUE(r.unloaded);
}

// Removing the host's "Win" table before loading makes the plug-in's set-up refuse, so the record
// stays unloaded and its refusal names the set-up.
TEST_P(PluginLoad, IsRefusedWhenTheHostLacksARequiredTable) {
    host::tables().remove("Win");
    host::PluginLoader loader;
    const host::PluginRecord& r = loader.load(pluginPath(GetParam().file));
    EXPECT_FALSE(r.loaded);
    EXPECT_NE(r.refusal.find("set-up refused"), std::string::npos);
}

// Names each instantiation after the file's stem, so "Tarnwick.api" gives the suffix Tarnwick.
INSTANTIATE_TEST_SUITE_P(Each, PluginLoad, ::testing::ValuesIn(kPlugins), [](const auto& info) {
    return std::filesystem::path(info.param.file).stem().string();
});

TEST(PluginLoader, ReportsALibraryWithoutTheExportOrThatCannotBeOpened) {
    host::PluginLoader loader;
    const host::PluginRecord& missing = loader.load(pluginPath("NoSuchPlugin.api"));
    EXPECT_FALSE(missing.loaded);
    EXPECT_NE(missing.refusal.find("cannot be opened"), std::string::npos);

    // The expected refusal is this exact text, so the loader must open this library and then
    // refuse it for lacking the entry point.
    const host::PluginRecord& noExport = loader.load(WIN32_LIBRARY_PATH);
    EXPECT_FALSE(noExport.loaded);
    EXPECT_EQ(noExport.refusal, "has no PlugInMain export");
}

// The expected names are in file-name order (Brevolt, Osmundel, Tarnwick), which differs from the
// order of kPlugins.
TEST(PluginLoader, LoadsAFolderInFileNameOrder) {
    host::resetHost();
    host::PluginLoader loader;
    loader.loadFolder(HALVORN_PLUGIN_DIR);
    std::vector<std::string> names;
    for (const auto& plugin : loader.plugins())
        names.push_back(std::filesystem::path(plugin->file).filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"Brevolt.api", "Osmundel.api", "Tarnwick.api"}));
}

} // namespace
