// Typed values of CIni: numbers, flags, characters and byte blocks.
#include "IniFixture.h"

#include <cmath>
#include <cstring>
#include <functional>

using namespace std::string_literals;

// Each row puts one value under S/k, or leaves no file at all, then reads it back with one typed
// reader. The expected results in the table pin down how CIni parses flags, radixes, overflow and
// the 64-byte limit.
TEST_F(IniTest, TypedReads) {
    struct Case {
        const char* name;
        std::optional<std::string> value; // none: no key
        // Every reader's result is widened to double so that one column can hold flags, ints, the
        // unsigned 4294967295 and characters. A double holds any 32-bit integer exactly, so
        // EXPECT_EQ stays an exact comparison.
        std::function<double(const CIni&)> read;
        double expected;
    };
    // The default is a parameter so that each flag row can use the opposite of the value it
    // expects. "Yes" read with default FALSE gives 1 only if the text was parsed, while the empty
    // and missing rows use TRUE to show that the default came back.
    const auto readBool = [](BOOL dflt) {
        return [dflt](const CIni& i) { return double(i.ReadBool("S", "k", dflt)); };
    };
    const auto readUInt = [](int radix) {
        return [radix](const CIni& i) { return double(i.ReadUInt("S", "k", 99, radix)); };
    };
    // The defaults 99, -1.5 and '#' match no parsed result in the table, so a row that returns one
    // of them proves the reader fell back.
    const auto readInt = [](const CIni& i) { return double(i.ReadInt("S", "k", 99)); };
    const auto readDouble = [](const CIni& i) { return i.ReadDouble("S", "k", -1.5); };
    const auto readChar = [](const CIni& i) { return double(i.ReadChar("S", "k", '#')); };
    // Radix rows show that 2, 8, 10 and 16 are honoured while 3 is read as 10. The 32-bit rows
    // show that "-1" wraps to 4294967295 as unsigned and that 4294967295 reads as int -1. The
    // 64-byte row holds 64 zeros and then a 7; the 7 is the 65th character and is dropped, so the
    // number reads as 0.
    const Case cases[] = {
        {"Yes is true", "Yes", readBool(FALSE), 1},
        {"TRUE is true", "TRUE", readBool(FALSE), 1},
        {"7 is true", "7", readBool(FALSE), 1},
        {"no is false", "no", readBool(TRUE), 0},
        {"false is false", "false", readBool(TRUE), 0},
        {"0 is false", "0", readBool(TRUE), 0},
        {"empty flag gives the default", "", readBool(TRUE), 1},
        {"missing flag gives the default", std::nullopt, readBool(TRUE), 1},
        {"FF in radix 16", "FF", readUInt(16), 255},
        {"radix 3 is read as 10", "10", readUInt(3), 10},
        {"radix 8", "777", readUInt(8), 511},
        {"radix 2", "101", readUInt(2), 5},
        {"trailing text ignored", "12abc", readUInt(10), 12},
        {"-1 as unsigned", "-1", readUInt(10), 4294967295.0},
        {"-1 as int", "-1", readInt, -1},
        {"4294967295 as int is -1", "4294967295", readInt, -1},
        {"too large for 32 bits", "99999999999", readUInt(10), 4294967295.0},
        {"empty number gives the default", "", readUInt(10), 99},
        {"only the first 64 bytes count", std::string(64, '0') + "7", readUInt(10), 0},
        {"decimal", "0.25", readDouble, 0.25},
        {"exponent", "1e3", readDouble, 1000},
        {"not a number reads as 0", "abc", readDouble, 0},
        {"missing double gives the default", std::nullopt, readDouble, -1.5},
        {"first byte", "xyz", readChar, 'x'},
        {"empty char gives the default", "", readChar, '#'},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // givenValue removes the file first, so each row starts from its own value alone and a
        // missing row really has no file.
        givenValue(row.value);
        EXPECT_EQ(row.read(ini), row.expected);
    }
}

TEST_F(IniTest, TypedWrites) {
    struct Case {
        const char* name;
        std::optional<std::string> before; // the value of S/k before the write
        std::function<BOOL(const CIni&)> write;
        std::optional<std::string> stored; // the line written for k; none: nothing written
    };
    const unsigned char bytes[] = {0x0A, 0xFF, 0x00};
    // Precision 0 or a negative precision falls back to six decimals, so 0.25 becomes "0.250000".
    // With that fallback, 1e100 prints as more than 100 digits, past the 64-character limit, so
    // the write is refused. AddToInt stores -3 + 5 = 2, and AddToUInt of a missing key starts from
    // 0.
    const Case cases[] = {
        {"WriteUInt -1", std::nullopt,
         [](const CIni& i) { return i.WriteUInt("S", "k", UINT(-1)); }, "4294967295"},
        {"WriteUInt radix 2", std::nullopt,
         [](const CIni& i) { return i.WriteUInt("S", "k", 5, 2); }, "101"},
        {"WriteUInt 0 radix 2", std::nullopt,
         [](const CIni& i) { return i.WriteUInt("S", "k", 0, 2); }, "0"},
        {"WriteUInt radix 8", std::nullopt,
         [](const CIni& i) { return i.WriteUInt("S", "k", 8, 8); }, "10"},
        {"WriteUInt radix 16", std::nullopt,
         [](const CIni& i) { return i.WriteUInt("S", "k", 255, 16); }, "FF"},
        {"WriteUInt radix 3 is 10", std::nullopt,
         [](const CIni& i) { return i.WriteUInt("S", "k", 7, 3); }, "7"},
        {"WriteInt -5", std::nullopt, [](const CIni& i) { return i.WriteInt("S", "k", -5); }, "-5"},
        {"WriteInt -1 radix 16", std::nullopt,
         [](const CIni& i) { return i.WriteInt("S", "k", -1, 16); }, "FFFFFFFF"},
        {"WriteDouble precision 3", std::nullopt,
         [](const CIni& i) { return i.WriteDouble("S", "k", 0.25, 3); }, "0.250"},
        {"WriteDouble precision 0", std::nullopt,
         [](const CIni& i) { return i.WriteDouble("S", "k", 0.25, 0); }, "0.250000"},
        {"WriteDouble negative precision", std::nullopt,
         [](const CIni& i) { return i.WriteDouble("S", "k", 0.25, -2); }, "0.250000"},
        {"WriteDouble longer than 64 characters is refused", "keep",
         [](const CIni& i) { return i.WriteDouble("S", "k", 1e100, 0); }, "keep"},
        {"WriteBool", std::nullopt, [](const CIni& i) { return i.WriteBool("S", "k", 5); }, "1"},
        {"WriteBool false", std::nullopt, [](const CIni& i) { return i.WriteBool("S", "k", 0); },
         "0"},
        {"ToggleBool of missing", std::nullopt,
         [](const CIni& i) { return i.ToggleBool("S", "k"); }, "1"},
        {"ToggleBool of yes", "yes", [](const CIni& i) { return i.ToggleBool("S", "k"); }, "0"},
        {"WriteChar", std::nullopt, [](const CIni& i) { return i.WriteChar("S", "k", 'x'); }, "x"},
        {"AddToInt", "-3", [](const CIni& i) { return i.AddToInt("S", "k", 5); }, "2"},
        {"AddToUInt of missing", std::nullopt,
         [](const CIni& i) { return i.AddToUInt("S", "k", 4, 16); }, "4"},
        {"AddToDouble", "1.5", [](const CIni& i) { return i.AddToDouble("S", "k", 0.25, 2); },
         "1.75"},
        {"WriteHexBytes", std::nullopt,
         [&](const CIni& i) { return i.WriteHexBytes("S", "k", bytes, 3); }, "0AFF00"},
        {"WriteHexBytes of null data", "keep",
         [](const CIni& i) { return i.WriteHexBytes("S", "k", nullptr, 3); }, "keep"},
        {"AppendHexBytes", "01",
         [&](const CIni& i) { return i.AppendHexBytes("S", "k", bytes, 1); }, "010A"},
        {"WritePoint in memory order", std::nullopt,
         [](const CIni& i) {
             // Both 32-bit fields are stored as hex of their bytes in memory order, x first and
             // then y.
             return i.WritePoint("S", "k", POINT{1, -2});
         },
         "01000000FEFFFFFF"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        givenValue(row.before);
        const bool written = row.write(ini) != 0;
        // A write must report success exactly when the stored line differs from the value before.
        // The refused rows (null data and the overlong double) must therefore return 0 and leave
        // "keep" in place.
        EXPECT_EQ(written, row.stored != row.before);
        // The whole file is compared, so a write may add nothing but the one k line under [S],
        // ending in CRLF.
        EXPECT_EQ(file(), row.stored ? "[S]\r\nk=" + *row.stored + "\r\n" : "");
    }
}

TEST_F(IniTest, HexBytes) {
    struct Case {
        const char* value;
        DWORD size;
        DWORD offset;
        DWORD count; // the answer
        std::string bytes;
    };
    const Case cases[] = {
        {"0A0b", 8, 0, 2, "\x0A\x0B"s},
        {"0A0G", 8, 0, 0, ""},
        {"0A0b", 8, 1, 1, "\x0B"s},
        {"0A0b", 8, 2, 0, ""},
        {"0A0b", 1, 0, 1, "\x0A"s},
        {"0A0", 8, 0, 1, "\x0A"s},
        {"", 8, 0, 0, ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.value);
        givenValue(row.value);
        // With no buffer the answer is the number of bytes available after the offset. "0A0b" at
        // offset 1 gives 4 / 2 - 1 = 1 and the odd "0A0" gives 3 / 2 = 1. An invalid digit, as in
        // "0A0G", or an empty value gives 0.
        EXPECT_EQ(ini.ReadHexBytes("S", "k", nullptr, 0, row.offset),
                  row.count == 0 ? 0 : std::string(row.value).size() / 2 - row.offset);
        char buffer[8] = {};
        // The buffer size caps the copy, so "0A0b" read into a 1-byte buffer gives 1.
        EXPECT_EQ(ini.ReadHexBytes("S", "k", buffer, row.size, row.offset), row.count);
        EXPECT_EQ(std::string(buffer, row.count), row.bytes);
    }
}

TEST_F(IniTest, PointsAndRectsRoundTripAndWrongSizesGiveTheDefault) {
    // Negative coordinates and ones beyond 16 bits make every byte of the four 32-bit fields
    // matter in the round trip.
    const RECT rect{-1, 2, 300000, -400000};
    ASSERT_TRUE(ini.WriteRect("S", "r", rect));
    ASSERT_TRUE(ini.WritePoint("S", "p", POINT{7, -8}));
    const RECT back = ini.ReadRect("S", "r", RECT{});
    EXPECT_EQ(std::memcmp(&back, &rect, sizeof rect), 0);
    EXPECT_EQ(ini.ReadPoint("S", "p", POINT{}).y, -8);
    // A rect's 16 bytes are not a point, nor 7 bytes.
    EXPECT_EQ(ini.ReadPoint("S", "r", POINT{5, 6}).x, 5);
    // Fourteen hex digits make 7 bytes, one short of a point's 8.
    ini.WriteText("S", "seven", "01020304050607");
    EXPECT_EQ(ini.ReadPoint("S", "seven", POINT{5, 6}).y, 6);
}
