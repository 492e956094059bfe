// CIni: lists, sections and keys.
#include "CIni.h"
#include "IniHelpers.h"
#include "IniListWriter.h"

#include <cstring>
#include <vector>

namespace {

// A key that no real file holds: what HasKey reads when the key is missing.
constexpr const char* missingKeyMarker = "{63788286-AE30-4D6B-95DF-3B451C1C79F9}";

// Measures a list reader: reads into ever larger buffers until the list fits with room to
// spare, and answers the size it needs.
template <typename Reader> DWORD measureList(Reader read) {
    // Doubles from 512 bytes. The profile list functions answer size - 2 when a list was cut, so a
    // count two short of the size may mean it did not fit. A 600-byte section reads 510 into 512,
    // then 600 into 1024, and 602 is answered.
    for (DWORD size = 512;; size *= 2) {
        std::vector<char> buffer(size);
        const DWORD count = read(buffer.data(), size);
        if (count + 2 < size) {
            return count + 2;
        }
    }
}

// Reads a whole list through a measuring reader into a buffer.
template <typename Reader> std::vector<char> readList(Reader read) {
    // The list is read twice: once while measuring, and once into a buffer of the measured size.
    std::vector<char> buffer(measureList(read));
    read(buffer.data(), static_cast<DWORD>(buffer.size()));
    return buffer;
}

// Replaces the array's contents with each zero-terminated item. Stops at the empty item that
// closes the list or at the buffer's end, and answers the new count.
INT_PTR addListItems(const std::vector<char>& list, CStringArray& items) {
    items.RemoveAll();
    for (const char* item = list.data(); item < list.data() + list.size() && *item;
         item += std::strlen(item) + 1) {
        items.Add(item);
    }
    return items.GetSize();
}

// Key names of raw section lines: the text before "=" of each line that has one after
// something, trimmed.
std::vector<std::string> keyNamesOf(const std::vector<char>& lines) {
    std::vector<std::string> names;
    for (const char* line = lines.data(); line < lines.data() + lines.size() && *line;
         line += std::strlen(line) + 1) {
        // Lines with no "=", or with "=" first, give no name; a name that trims to nothing is
        // dropped as well.
        const char* equals = std::strchr(line, '=');
        if (!equals || equals == line) {
            continue;
        }
        std::string name(line, equals);
        IniTrimBlanks(name.data());
        // Cuts the string at its first zero byte, so its length matches the trimmed text.
        name.resize(std::strlen(name.c_str()));
        if (!name.empty()) {
            names.push_back(name);
        }
    }
    return names;
}

} // namespace

DWORD CIni::ReadList(LPCTSTR section, LPCTSTR key, LPTSTR buffer, DWORD size, LPCTSTR delimiter,
                     BOOL trim) const {
    // A missing key reads as empty. Without a buffer the answer is the value's length plus two,
    // which leaves room for the split list's terminators.
    const std::string value = ReadWhole(section, key, "");
    if (!buffer) {
        return static_cast<DWORD>(value.size() + 2);
    }
    return IniSplitToList(value.c_str(), buffer, size, delimiter, trim);
}

INT_PTR CIni::ReadList(LPCTSTR section, LPCTSTR key, CStringArray& items, LPCTSTR delimiter) const {
    // Two reads of the value: the first sizes the buffer and the second splits into it. Items are
    // always trimmed here.
    std::vector<char> list(ReadList(section, key, nullptr, 0, delimiter, TRUE));
    ReadList(section, key, list.data(), static_cast<DWORD>(list.size()), delimiter, TRUE);
    return addListItems(list, items);
}

BOOL CIni::WriteList(LPCTSTR section, LPCTSTR key, const CStringArray* items, int count,
                     LPCTSTR delimiter) const {
    if (!items) {
        return FALSE;
    }
    // With count 2 and five items, the first two are written; with count -1 or 7, all five are. An
    // empty delimiter joins with "," just as a null one does.
    const INT_PTR n = (count < 0 || count >= items->GetSize()) ? items->GetSize() : count;
    const char* const separator = (delimiter && *delimiter) ? delimiter : ",";
    std::string joined;
    for (INT_PTR i = 0; i < n; ++i) {
        if (i > 0) {
            joined += separator;
        }
        joined += items->GetAt(i).str();
    }
    // WriteText quotes the joined text when reading it back would otherwise lose its ends.
    return WriteText(section, key, joined.c_str());
}

DWORD CIni::ReadSection(LPCTSTR section, LPTSTR buffer, DWORD size) const {
    if (!section || !HasPath()) {
        return 0;
    }
    if (!buffer) {
        // Without a buffer the answer is a size that holds the whole section; with a buffer, the
        // lines are copied as the host gives them.
        return measureList([&](LPTSTR b, DWORD s) {
            return GetPrivateProfileSectionA(section, b, s, m_path.c_str());
        });
    }
    return GetPrivateProfileSectionA(section, buffer, size, m_path.c_str());
}

INT_PTR CIni::ReadSectionLines(LPCTSTR section, CStringArray& lines) const {
    lines.RemoveAll();
    if (!section || !HasPath()) {
        return 0;
    }
    return addListItems(readList([&](LPTSTR b, DWORD s) { return ReadSection(section, b, s); }),
                        lines);
}

DWORD CIni::ReadSectionNames(LPTSTR buffer, DWORD size) const {
    if (!HasPath()) {
        return 0;
    }
    if (!buffer) {
        return measureList([&](LPTSTR b, DWORD s) {
            return GetPrivateProfileSectionNamesA(b, s, m_path.c_str());
        });
    }
    return GetPrivateProfileSectionNamesA(buffer, size, m_path.c_str());
}

INT_PTR CIni::ReadSectionNames(CStringArray& names) const {
    names.RemoveAll();
    if (!HasPath()) {
        return 0;
    }
    return addListItems(readList([&](LPTSTR b, DWORD s) { return ReadSectionNames(b, s); }), names);
}

DWORD CIni::ReadKeyNames(LPCTSTR section, LPTSTR buffer, DWORD size) const {
    if (!section || !HasPath()) {
        return 0;
    }
    // Key names come from the section's raw lines, so they keep the file's order and any
    // duplicates.
    const auto names =
        keyNamesOf(readList([&](LPTSTR b, DWORD s) { return ReadSection(section, b, s); }));
    if (!buffer) {
        // Two bytes go to the closing terminators and one per name to its own terminator: names
        // "a" and "bc" need 2 + 2 + 3 = 7.
        size_t needed = 2;
        for (const std::string& name : names) {
            needed += name.size() + 1;
        }
        return static_cast<DWORD>(needed);
    }
    IniListWriter list(buffer, size);
    for (const std::string& name : names) {
        // Stops at the first name the writer refuses.
        if (!list.Add(name)) {
            break;
        }
    }
    return list.Finish();
}

INT_PTR CIni::ReadKeyNames(LPCTSTR section, CStringArray& names) const {
    names.RemoveAll();
    if (!section || !HasPath()) {
        return 0;
    }
    return addListItems(readList([&](LPTSTR b, DWORD s) { return ReadKeyNames(section, b, s); }),
                        names);
}

BOOL CIni::HasSection(LPCTSTR section) const {
    if (!section) {
        return FALSE;
    }
    CStringArray names;
    ReadSectionNames(names);
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        // Section names match without regard to case. Without a path the list is empty and the
        // answer is FALSE.
        if (names[i].CompareNoCase(section) == 0) {
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CIni::HasKey(LPCTSTR section, LPCTSTR key) const {
    if (!section || !key || !HasPath()) {
        return FALSE;
    }
    // Any stored value, even an empty one, differs from the marker, so only a missing key compares
    // equal.
    return ReadWhole(section, key, missingKeyMarker) != missingKeyMarker;
}

BOOL CIni::RemoveSection(LPCTSTR section) const {
    if (!section || !HasPath()) {
        return FALSE;
    }
    // A null key deletes the whole section.
    return WritePrivateProfileStringA(section, nullptr, "", m_path.c_str());
}

BOOL CIni::RemoveKey(LPCTSTR section, LPCTSTR key) const {
    if (!section || !key || !HasPath()) {
        return FALSE;
    }
    // A null value deletes only this key.
    return WritePrivateProfileStringA(section, key, nullptr, m_path.c_str());
}

BOOL CIni::CopySection(LPCTSTR source, LPCTSTR target, BOOL failIfExists) const {
    // A target that equals the source, in any case, is refused, because emptying the target would
    // delete the source.
    if (!source || !target || CString(source).CompareNoCase(target) == 0 || !HasSection(source) ||
        (failIfExists && HasSection(target))) {
        return FALSE;
    }
    // The target's old lines are removed before the source's lines are written.
    RemoveSection(target);
    const std::vector<char> lines =
        readList([&](LPTSTR b, DWORD s) { return ReadSection(source, b, s); });
    return WritePrivateProfileSectionA(target, lines.data(), m_path.c_str());
}

BOOL CIni::CopyKey(LPCTSTR sourceSection, LPCTSTR sourceKey, LPCTSTR targetSection,
                   LPCTSTR targetKey, BOOL failIfExists) const {
    if (!sourceSection || !sourceKey || !targetSection || !targetKey) {
        return FALSE;
    }
    // Copying a key onto itself, compared without case, is refused.
    if (CString(sourceSection).CompareNoCase(targetSection) == 0 &&
        CString(sourceKey).CompareNoCase(targetKey) == 0) {
        return FALSE;
    }
    if (!HasKey(sourceSection, sourceKey) || (failIfExists && HasKey(targetSection, targetKey))) {
        return FALSE;
    }
    // The value is read without its enclosing quotes, and WriteText adds them back wherever
    // reading would drop blanks or quotes.
    return WriteText(targetSection, targetKey, ReadWhole(sourceSection, sourceKey, "").c_str());
}

BOOL CIni::RenameSection(LPCTSTR source, LPCTSTR target) const {
    // The source is removed only after the copy succeeded; an existing target is overwritten.
    return CopySection(source, target, FALSE) && RemoveSection(source);
}

BOOL CIni::RenameKey(LPCTSTR sourceSection, LPCTSTR sourceKey, LPCTSTR targetSection,
                     LPCTSTR targetKey) const {
    // The same order holds here: the source key goes only once its copy is written.
    return CopyKey(sourceSection, sourceKey, targetSection, targetKey, FALSE) &&
           RemoveKey(sourceSection, sourceKey);
}
