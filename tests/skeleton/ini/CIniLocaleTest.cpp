// Numbers are written and read in the C locale even when the process uses a decimal comma.
#include "IniFixture.h"

#include <clocale>
#include <cstdlib>

namespace {

// Makes LC_NUMERIC a locale with a decimal comma: an installed one, or one built with
// localedef into a temporary folder. Answers false when neither is possible.
bool useCommaLocale(const std::filesystem::path& scratch) {
    const char* const names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8",
                                 "ru_RU.UTF-8", "de_DE",      "fr_FR"};
    for (const char* name : names) {
        if (std::setlocale(LC_NUMERIC, name) && *std::localeconv()->decimal_point == ',') {
            return true;
        }
    }
    const std::string target = (scratch / "de_DE.UTF-8").string();
    const std::string command = "localedef -i de_DE -f UTF-8 '" + target + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
        return false;
    }
    setenv("LOCPATH", scratch.c_str(), 1);
    return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && *std::localeconv()->decimal_point == ',';
}

} // namespace

TEST_F(IniTest, NumbersUseTheCLocaleWhateverTheProcessLocale) {
    if (!useCommaLocale(root.folder())) {
        GTEST_SKIP() << "no locale with a decimal comma available";
    }
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5") << "the process locale is in force";

    EXPECT_TRUE(ini.WriteDouble("S", "f", 0.61, 3));
    EXPECT_TRUE(ini.WriteDouble("S", "g", 1.5));
    root.writeFile("C:\\Data\\in.ini", "[S]\r\nd=2.25\r\n");
    CIni written("C:\\Data\\in.ini");
    const double read = written.ReadDouble("S", "d", 0);
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
    EXPECT_EQ(file(), "[S]\r\nf=0.610\r\ng=1.500000\r\n");
    EXPECT_EQ(read, 2.25);
}
