// "GlobalParams.ini" and "default.ink" in the settings folder under the Windows directory.
#include "TrapHostFixture.h"

#include "DefaultInkFile.h"
#include "GlobalParamsFile.h"
#include "TrapSettingsFolder.h"

#include <cstring>

namespace {

// The two files of the settings folder, as the paths the tests hand to the temporary root.
constexpr const char* kGlobalParams = "C:\\Windows\\StelvarTrap\\GlobalParams.ini";
constexpr const char* kDefaultInk = "C:\\Windows\\StelvarTrap\\default.ink";

struct Channels {
    uint32_t r, g, b;
};
// Splits a packed colour into red in bits 0-7, green in 8-15 and blue in 16-23; any higher bits
// are dropped.
Channels ChannelsOf(uint32_t color) {
    return {color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF};
}

class PreferencesFile : public ::testing::Test {
protected:
    void SetUp() override { win32::resetStandIn(); }
    // Replaces the whole file with the given lines under [TrapPreferences], then reads all of it
    // into prefs_ and show_.
    void read(const std::string& prefsSection) {
        root_.writeFile(kGlobalParams, "[TrapPreferences]\r\n" + prefsSection);
        ReadGlobalParams(prefs_, show_);
    }
    Win32TempRoot root_;
    TrapPreferences prefs_;
    ShowParamSet show_;
};

TEST_F(PreferencesFile, SettingsFolderIsMadeUnderTheWindowsDirectory) {
    // Asking for the folder also creates it, and the answer ends in a backslash so a file name can
    // be appended directly.
    EXPECT_STREQ(GetTrapSettingsFolder(), "C:\\Windows\\StelvarTrap\\");
    EXPECT_TRUE(std::filesystem::is_directory(root_.host("C:\\Windows\\StelvarTrap")));
}

TEST_F(PreferencesFile, AMissingFileReadsAsDefaults) {
    prefs_.nZoneFill = 7;
    prefs_.strDefaultParam = "Mine.etp";
    show_.bShowTraps = 0;
    // With no file the read still answers 1 and overwrites the values set above with defaults.
    EXPECT_EQ(ReadGlobalParams(prefs_, show_), 1);
    const TrapPreferences defaults;
    EXPECT_STREQ(prefs_.strDefaultParam, "Initial");
    EXPECT_STREQ(prefs_.strParamFolder, "");
    EXPECT_EQ(prefs_.nZoneFill, 50);
    EXPECT_EQ(prefs_.GlobalZoneColor, defaults.GlobalZoneColor);
    EXPECT_EQ(show_.bShowTraps, 1);
    EXPECT_EQ(show_.bShowZoneFill, 0);
}

TEST_F(PreferencesFile, ColourChannelsAreReadOneByOneAndKeepTheirLowByte) {
    // Only one channel of each of two colours is given; the other channels and fields keep their
    // default values.
    read("HighlightsColorB=255\r\nGlobalZoneColorG=300\r\n");
    const Channels highlights = ChannelsOf(prefs_.HighlightsColor);
    EXPECT_EQ(highlights.r, 255u);
    EXPECT_EQ(highlights.g, 0u);
    EXPECT_EQ(highlights.b, 255u);
    // The low byte of 300 is 300 - 256 = 44.
    EXPECT_EQ(ChannelsOf(prefs_.GlobalZoneColor).g, 44u);
    EXPECT_EQ(prefs_.ZoneColor, TrapPreferences().ZoneColor);
    EXPECT_EQ(prefs_.nZoneFill, 50);
}

TEST_F(PreferencesFile, FlagsReadYesAndNumbersAndEmptyGivesTheDefault) {
    // Empty text gives the default, 1, and 2 is stored as 1 rather than 2.
    const std::pair<const char*, int16_t> cases[] = {{"yes", 1}, {"TRUE", 1}, {"0", 0},
                                                     {"", 1},    {"2", 1},    {"no", 0}};
    for (const auto& [value, expected] : cases) {
        root_.writeFile(kGlobalParams, std::string("[ShowParamSet]\r\nbShowTraps=") + value);
        ReadGlobalParams(prefs_, show_);
        EXPECT_EQ(show_.bShowTraps, expected) << value;
    }
}

TEST_F(PreferencesFile, WrittenPreferencesReadBackInTableOrder) {
    prefs_.strDefaultParam = "Fine.etp";
    prefs_.strParamFolder = "C:\\Sets";
    prefs_.nSpotPolicy = 1;
    prefs_.nGlobalZone2Box = 2;
    prefs_.GlobalZoneColor = MakeTrapColor(1, 2, 3);
    prefs_.ZoneColor = MakeTrapColor(4, 5, 6);
    prefs_.HighlightsColor = MakeTrapColor(7, 8, 9);
    prefs_.nZoneFill = 75;
    // In field order bShowZones, bShowGlobalZones, bShowTraps, bShowTrapsHighlights,
    // bShowZoneFill, as the written keys below show.
    show_ = {0, 1, 0, 1, 1};
    ASSERT_EQ(WriteGlobalParams(prefs_, show_), 1);

    const std::string text = root_.readFile(kGlobalParams);
    const char* order[] = {"[TrapPreferences]",
                           "strDefaultParam=Fine.etp",
                           "strParamFolder=C:\\Sets",
                           "nSpotPolicy=1",
                           "nGlobalZone2Box=2",
                           "GlobalZoneColorR=1",
                           "GlobalZoneColorG=2",
                           "GlobalZoneColorB=3",
                           "ZoneColorR=4",
                           "ZoneColorG=5",
                           "ZoneColorB=6",
                           "HighlightsColorR=7",
                           "HighlightsColorG=8",
                           "HighlightsColorB=9",
                           "nZoneFill=75",
                           "[ShowParamSet]",
                           "bShowZones=0",
                           "bShowGlobalZones=1",
                           "bShowTraps=0",
                           "bShowTrapsHighlights=1",
                           "bShowZoneFill=1"};
    size_t at = 0;
    // Each line is searched from where the previous one was found, so the lines must occur in this
    // order. Every colour is written as three keys, R, G and B.
    for (const char* line : order) {
        const size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << line;
        at = found;
    }

    TrapPreferences read;
    ShowParamSet readShow;
    ReadGlobalParams(read, readShow);
    EXPECT_STREQ(read.strDefaultParam, "Fine.etp");
    EXPECT_STREQ(read.strParamFolder, "C:\\Sets");
    EXPECT_EQ(read.HighlightsColor, prefs_.HighlightsColor);
    EXPECT_EQ(read.nGlobalZone2Box, 2);
    // The read-back ShowParamSet must equal the written one byte for byte.
    EXPECT_EQ(std::memcmp(&readShow, &show_, sizeof show_), 0);
}

TEST_F(PreferencesFile, AFailedFirstWriteWritesNothing) {
    // A file where the settings folder should be: the folder cannot be made.
    root_.writeFile("C:\\Windows\\StelvarTrap", "not a folder");
    // The folder cannot be made over the file, so the write answers 0 and the file keeps its text.
    EXPECT_EQ(WriteGlobalParams(prefs_, show_), 0);
    EXPECT_EQ(root_.readFile("C:\\Windows\\StelvarTrap"), "not a folder");
}

TEST_F(PreferencesFile, DefaultInkFileIsWrittenOnlyWhenMissing) {
    ASSERT_TRUE(WriteDefaultInkFile());
    const std::string text = root_.readFile(kDefaultInk);
    // Four ink sections in this order, with densities written to three decimals.
    const char* order[] = {"[Cyan]",         "fDensity=0.610", "nInkType=0",     "[Magenta]",
                           "fDensity=0.700", "[Yellow]",       "fDensity=0.160", "[Black]",
                           "fDensity=1.700", "nInkType=0"};
    size_t at = 0;
    for (const char* line : order) {
        const size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << line;
        at = found;
    }
    root_.writeFile(kDefaultInk, "[Cyan]\r\nfDensity=0.5\r\n");
    // An existing file, even one this short, is left exactly as it is, and the call still answers
    // true.
    EXPECT_TRUE(WriteDefaultInkFile());
    EXPECT_EQ(root_.readFile(kDefaultInk), "[Cyan]\r\nfDensity=0.5\r\n");
}

// The plug-in reads the file at init and writes it back at unload.
class PreferencesAcrossLoad : public TrapHostTest {
protected:
    // Runs before the plug-in is loaded, so this file is what its init reads.
    void beforeLoad() override {
        root_->writeFile(kGlobalParams, "[TrapPreferences]\r\nnZoneFill=20\r\nnGlobalZone2Box=3\r\n"
                                        "[ShowParamSet]\r\nbShowZones=0\r\n");
    }
};

TEST_F(PreferencesAcrossLoad, InitReadsTheFileAndUnloadWritesTheChanges) {
    // Init has put the file's values into the globals and written default.ink.
    EXPECT_EQ(g_TrapPrefs.nZoneFill, 20);
    EXPECT_EQ(g_TrapPrefs.nGlobalZone2Box, 3);
    EXPECT_EQ(g_ShowParamSet.bShowZones, 0);
    EXPECT_TRUE(root_->exists(kDefaultInk));
    g_TrapPrefs.nZoneFill = 65;
    // Unloading writes the globals back: the changed nZoneFill, the value read for bShowZones, and
    // the keys the file lacked with their current values, such as GlobalZoneColorG=255.
    loader_.shutdown();
    const std::string text = root_->readFile(kGlobalParams);
    EXPECT_NE(text.find("nZoneFill=65"), std::string::npos);
    EXPECT_NE(text.find("bShowZones=0"), std::string::npos);
    EXPECT_NE(text.find("GlobalZoneColorG=255"), std::string::npos);
}

} // namespace
