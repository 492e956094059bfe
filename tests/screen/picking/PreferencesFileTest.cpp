// The outline settings read from and written to "C:\Kelvost\GlobalParams.ini".
#include "ScreenHostFixture.h"

#include "CIni.h"
#include "ScreenPreferences.h"

namespace {

// The path that LoadHighlightPrefs reads and loader_.shutdown() writes; each case below first
// removes this file through root_.
constexpr const char* kSettingsFile = "C:\\Kelvost\\GlobalParams.ini";

class PreferencesFileTest : public ScreenHostTest {};

TEST_F(PreferencesFileTest,
       ValuesAreReadCutToTheirLowBitsAndRangesAndMissingOnesKeepTheirDefaults) {
    // One file body and the colour, style and width that loading it must leave in the settings.
    struct Case {
        const char* file; // null: no file
        COLORREF colour;
        int32_t style;
        int32_t width;
    };
    // Values are cut to their low bits, then to the dialog's ranges: R=300 gives 300-256=44, and
    // width 258 gives 258-256=2. The lowercase section name is still read, and keys not in the
    // file keep their defaults.
    const Case cases[] = {
        {nullptr, RGB(0, 255, 0), 0, 1},
        {"[KelvostPreference]\nOutLineColorR=300\n", RGB(44, 255, 0), 0, 1},
        {"[KelvostPreference]\nOutLineColorR=10\nOutLineColorG=20\nOutLineColorB=30\n"
         "nLineStyle=1\nnLineWidth=4\n",
         RGB(10, 20, 30), 1, 4},
        {"[kelvostpreference]\nnLineWidth=258\nnLineStyle=-1\n", RGB(0, 255, 0), 1, 2},
        // Outside the dialog's ranges: dash, and the nearest width it offers.
        {"[KelvostPreference]\nnLineStyle=2\nnLineWidth=0\n", RGB(0, 255, 0), 1, 1},
        {"[KelvostPreference]\nnLineWidth=9\n", RGB(0, 255, 0), 0, 6},
    };
    for (const Case& c : cases) {
        // Removing the file between cases keeps a body from one case from reaching the next.
        std::filesystem::remove(root_->host(kSettingsFile));
        if (c.file != nullptr)
            root_->writeFile(kSettingsFile, c.file);
        // The starting values differ from every expected result, so each match shows that loading
        // wrote the field: from the file, or from the defaults when the key is missing.
        HighlightSettings prefs{RGB(1, 1, 1), 9, 9};
        // Loading must still succeed when there is no file at all.
        EXPECT_TRUE(LoadHighlightPrefs(&prefs));
        EXPECT_EQ(prefs.crOutLineColor, c.colour) << (c.file ? c.file : "no file");
        EXPECT_EQ(prefs.nLineStyle, c.style) << (c.file ? c.file : "no file");
        EXPECT_EQ(prefs.nLineWidth, c.width) << (c.file ? c.file : "no file");
    }
}

TEST_F(PreferencesFileTest, InitReadsTheDefaultsAndUnloadWritesTheCurrentSettings) {
    // The fixture's setup has already loaded the settings, so the global must hold the
    // default-constructed values.
    const HighlightSettings defaults;
    EXPECT_EQ(g_HighlightPrefs.crOutLineColor, defaults.crOutLineColor);
    EXPECT_EQ(g_HighlightPrefs.nLineStyle, defaults.nLineStyle);
    EXPECT_EQ(g_HighlightPrefs.nLineWidth, defaults.nLineWidth);

    g_HighlightPrefs = {RGB(12, 34, 56), 1, 5};
    // Shutting the loader down writes the current settings, so the file is read back only after
    // this call.
    loader_.shutdown();
    const CIni ini(kSettingsFile);
    const std::pair<const char*, int> expected[] = {{"OutLineColorR", 12},
                                                    {"OutLineColorG", 34},
                                                    {"OutLineColorB", 56},
                                                    {"nLineStyle", 1},
                                                    {"nLineWidth", 5}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(ini.ReadInt("KelvostPreference", key, -1), value) << key;
}

} // namespace
