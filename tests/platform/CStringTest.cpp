// CString, CStringArray and the multi-byte text comparisons under them.
#include <afx.h>

#include <gtest/gtest.h>

#include <cstring>

TEST(CString, SubstringsClampTheirRanges) {
    // Each row carries its expression as text so a failure names the call; result is computed when
    // the table is built.
    struct Case {
        const char* expression;
        CString result;
        const char* expected;
    };
    const CString s("abcdef");
    // Negative counts give an empty string, counts past the end stop at the end, and a negative
    // Mid start moves to 0 with the count kept, so Mid(-3, 2) is "ab"; Mid(5, 9) gives the one
    // character at index 5.
    const Case cases[] = {
        {"Left(2)", s.Left(2), "ab"},
        {"Left(-1)", s.Left(-1), ""},
        {"Left(99)", s.Left(99), "abcdef"},
        {"Mid(4)", s.Mid(4), "ef"},
        {"Mid(2, 2)", s.Mid(2, 2), "cd"},
        {"Mid(5, 9)", s.Mid(5, 9), "f"},
        {"Mid(9)", s.Mid(9), ""},
        {"Mid(-3, 2)", s.Mid(-3, 2), "ab"},
        {"Right(2)", s.Right(2), "ef"},
        {"Right(99)", s.Right(99), "abcdef"},
        {"Right(-2)", s.Right(-2), ""},
        {"+ char", s + 'g', "abcdefg"},
        {"text +", "x" + s, "xabcdef"},
        {"(text, length)", CString("abc", 2), "ab"},
        {"(char, repeat)", CString('-', 3), "---"},
    };
    for (const auto& row : cases) {
        EXPECT_STREQ(row.result, row.expected) << row.expression;
    }
}

TEST(CString, FindWorksOnCharacters) {
    struct Case {
        const char* text;
        const char* needle;
        int start;
        int expected;
    };
    // Find answers a byte offset or -1; a start past the end, such as 9 in a five-byte string,
    // gives -1.
    const Case cases[] = {
        {"a,b,c", ",", 0, 1},
        {"a,b,c", ",", 2, 3},
        {"a,b,c", ";", 0, -1},
        {"a,b,c", ",", 9, -1},
        // "\x81\x41" is one character: its trail byte is not the letter A.
        {"\x81\x41"
         "A",
         "A", 0, 2},
        {"\x81\x41", "A", 0, -1},
        {"\xD6\xD0\xCE\xC4", "\xCE\xC4", 1, 2},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(CString(row.text).Find(row.needle, row.start), row.expected);
    }
    // The answer is 2, the last byte: the byte at offset 1 belongs to the first character, as the
    // table above shows, so it is not a match for 'A'.
    EXPECT_EQ(CString("\x81\x41\x41").ReverseFind('A'), 2);
    EXPECT_EQ(CString("a\\b\\c").ReverseFind('\\'), 3);
}

TEST(CString, ComparisonsFoldAsciiOnly) {
    struct Case {
        const char* a;
        const char* b;
        bool equalNoCase;
    };
    // CompareNoCase folds only ASCII letters; bytes of 0x80 and above compare as they are, and a
    // trail byte is not folded even when it looks like a letter.
    const Case cases[] = {
        {"Cyan", "CYAN", true},          {"Cyan", "Cyan ", false}, {"\xD6\xD0x", "\xD6\xD0X", true},
        {"\x81\x41", "\x81\x61", false}, // different double-byte characters
        {"\xC0", "\xE0", false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.a);
        EXPECT_EQ(CString(row.a).CompareNoCase(row.b) == 0, row.equalNoCase);
        // Compare must agree with plain byte equality on every row.
        EXPECT_EQ(CString(row.a).Compare(row.b) == 0, std::string(row.a) == row.b);
    }
}

TEST(CString, FormatAndBuffers) {
    CString s;
    s.Format("%s=%u", "key", 42u);
    EXPECT_STREQ(s, "key=42");
    // A result of 300 characters comes back whole, with no fixed limit cutting it.
    s.Format("%0300d", 7);
    EXPECT_EQ(s.GetLength(), 300);

    // GetBuffer(10) gives room for at least 10 characters; ReleaseBuffer with no length takes the
    // new length from the terminating zero.
    char* buffer = s.GetBuffer(10);
    std::strcpy(buffer, "abc");
    s.ReleaseBuffer();
    EXPECT_STREQ(s, "abc");
    EXPECT_EQ(s.GetLength(), 3);
    // GetBufferSetLength sets the length to 5 and ReleaseBuffer(2) cuts it to 2, so no zero has to
    // be written into the buffer.
    buffer = s.GetBufferSetLength(5);
    std::memcpy(buffer, "vwxyz", 5);
    s.ReleaseBuffer(2);
    EXPECT_STREQ(s, "vw");
    s.Empty();
    EXPECT_TRUE(s.IsEmpty());
}

TEST(CStringArray, AddReadRemove) {
    CStringArray items;
    // Add answers the index of the new element.
    EXPECT_EQ(items.Add("a"), 0);
    EXPECT_EQ(items.Add("b"), 1);
    items.Add("c");
    items.RemoveAt(1);
    ASSERT_EQ(items.GetSize(), 2);
    EXPECT_STREQ(items.GetAt(1), "c");
    items.RemoveAt(5); // out of range: nothing happens
    EXPECT_EQ(items.GetSize(), 2);
    items.RemoveAll();
    EXPECT_TRUE(items.IsEmpty());
}
