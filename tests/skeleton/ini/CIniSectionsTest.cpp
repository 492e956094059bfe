// Sections and keys of CIni: listing, testing, copying and renaming.
#include "IniFixture.h"

namespace {

// Copies a CStringArray into a std::vector so that whole lists can be compared in one expectation.
std::vector<std::string> strings(const CStringArray& items) {
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        out.push_back(items[i].str());
    }
    return out;
}

// Cyan holds a key with blanks around it, a comment line and a line with an empty key; Black
// follows it.
const char* const sample = "[Cyan]\r\nfDensity=0.610\r\n nInkType = 0 \r\n;c\r\n=odd\r\n"
                           "[Black]\r\nfDensity=1.700\r\n";

} // namespace

// Section names match in any case. Section lines come back trimmed around the '=', without the
// comment line but with "=odd", while key names skip the empty key. In 12 bytes, "fDensity" and
// its zero take 9, leaving room for "n", its zero and the list's final zero, so 11 are counted. A
// null section and buffer answer 0.
TEST_F(IniTest, ListsOfSectionsLinesAndKeys) {
    root.writeFile(path, sample);
    CStringArray items;
    EXPECT_EQ(ini.ReadSectionNames(items), 2);
    EXPECT_EQ(strings(items), (std::vector<std::string>{"Cyan", "Black"}));
    ini.ReadSectionLines("cyan", items);
    EXPECT_EQ(strings(items), (std::vector<std::string>{"fDensity=0.610", "nInkType=0", "=odd"}));
    ini.ReadKeyNames("CYAN", items);
    EXPECT_EQ(strings(items), (std::vector<std::string>{"fDensity", "nInkType"}));
    char cut[12];
    EXPECT_EQ(ini.ReadKeyNames("Cyan", cut, sizeof cut), 11u) << "the last name cut to fit";
    EXPECT_EQ(std::string(cut, 12), std::string("fDensity\0n\0\0", 12));
    EXPECT_EQ(ini.ReadSection(nullptr, nullptr, 0), 0u);
}

// The size measured with a null buffer must hold the whole 300-key list with room for its closing
// zeros, and the array reader must return all 300 lines.
TEST_F(IniTest, MeasuringReadersFitLargeSections) {
    std::string text = "[Big]\r\n";
    for (int i = 0; i < 300; ++i) {
        text += "key" + std::to_string(i) + "=value\r\n";
    }
    root.writeFile(path, text);
    const DWORD size = ini.ReadSection("Big", nullptr, 0);
    std::vector<char> buffer(size);
    const DWORD count = ini.ReadSection("Big", buffer.data(), size);
    EXPECT_LE(count + 2, size) << "the measured size holds the whole list";
    CStringArray lines;
    EXPECT_EQ(ini.ReadSectionLines("Big", lines), 300);
    EXPECT_STREQ(lines[299], "key299=value");
}

// Both names match in any case, and a key with an empty value still counts. A section name matches
// only in whole: "Cya" is not "Cyan".
TEST_F(IniTest, HasSectionAndHasKey) {
    root.writeFile(path, "[Cyan]\r\nempty=\r\nfull=x\r\n");
    struct Case {
        const char* section;
        const char* key;
        bool has;
    };
    const Case cases[] = {{"cYAN", "EMPTY", true},
                          {"Cyan", "full", true},
                          {"Cyan", "missing", false},
                          {"Magenta", "full", false}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(ini.HasKey(row.section, row.key) != 0, row.has);
    }
    EXPECT_TRUE(ini.HasSection("CYAN"));
    EXPECT_FALSE(ini.HasSection("Cya"));
}

TEST_F(IniTest, CopyKey) {
    struct Case {
        const char* name;
        const char* fromSection;
        const char* fromKey;
        const char* toSection;
        const char* toKey;
        BOOL failIfExists;
        bool copied;
    };
    // The same key in another case counts as the source itself and is refused. With failIfExists
    // set, an existing target is kept.
    const Case cases[] = {
        {"within a section to another key", "A", "k", "A", "k2", FALSE, true},
        {"to the same key", "A", "k", "a", "K", FALSE, false},
        {"to another section", "A", "k", "B", "k", FALSE, true},
        {"missing source", "A", "nope", "B", "n", FALSE, false},
        {"existing target kept when asked", "A", "k", "B", "t", TRUE, false},
        {"existing target replaced", "A", "k", "B", "t", FALSE, true},
        {"null name", "A", nullptr, "B", "t", FALSE, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Rewritten on every row so that no row sees an earlier row's copy.
        root.writeFile(path, "[A]\r\nk=\" v \"\r\n[B]\r\nt=old\r\n");
        EXPECT_EQ(ini.CopyKey(row.fromSection, row.fromKey, row.toSection, row.toKey,
                              row.failIfExists) != 0,
                  row.copied);
        if (row.copied) {
            EXPECT_EQ(ini.ReadTextStd(row.toSection, row.toKey), " v ");
        }
        // B/t reads " v " only when a copy went into t; every other row must leave "old".
        EXPECT_EQ(ini.ReadTextStd("B", "t"),
                  row.copied && std::string(row.toKey) == "t" ? " v " : "old");
    }
}

TEST_F(IniTest, CopyAndRenameSections) {
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        BOOL failIfExists;
        bool copied;
    };
    // Copying onto the same name in another case is refused. Cyan remains after every row, so a
    // copy never moves its source.
    const Case cases[] = {
        {"to a new section", "Cyan", "Custom", FALSE, true},
        {"same name in another case", "Cyan", "CYAN", FALSE, false},
        {"missing source", "Magenta", "Custom", FALSE, false},
        {"existing target kept when asked", "Cyan", "Black", TRUE, false},
        {"existing target replaced", "Cyan", "Black", FALSE, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        root.writeFile(path, sample);
        EXPECT_EQ(ini.CopySection(row.from, row.to, row.failIfExists) != 0, row.copied);
        CStringArray lines;
        ini.ReadSectionLines(row.to, lines);
        if (row.copied) {
            EXPECT_EQ(strings(lines),
                      (std::vector<std::string>{"fDensity=0.610", "nInkType=0", "=odd"}));
        }
        EXPECT_TRUE(ini.HasSection("Cyan"));
    }
    // Renaming moves: Cyan becomes Spot, and fDensity moves to Black as fOld. After Black is
    // removed, only Spot is left.
    root.writeFile(path, sample);
    EXPECT_TRUE(ini.RenameSection("Cyan", "Spot"));
    EXPECT_FALSE(ini.HasSection("Cyan"));
    EXPECT_EQ(ini.ReadTextStd("Spot", "fDensity"), "0.610");
    EXPECT_TRUE(ini.RenameKey("Spot", "fDensity", "Black", "fOld"));
    EXPECT_FALSE(ini.HasKey("Spot", "fDensity"));
    EXPECT_EQ(ini.ReadTextStd("Black", "fOld"), "0.610");
    EXPECT_TRUE(ini.RemoveKey("Black", "fOld"));
    EXPECT_TRUE(ini.RemoveSection("Black"));
    CStringArray names;
    ini.ReadSectionNames(names);
    EXPECT_EQ(strings(names), (std::vector<std::string>{"Spot"}));
}
