// An INI file in memory: its lines in file order, looked up and edited the way the
// private-profile functions do. Only the first section of a name is read; lines that an edit
// does not touch are written back byte for byte.
#pragma once

#include "ProfileParser.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win32::profile {

// The document keeps the file's bytes and the text of every line an edit makes, which its
// lines view; it is neither copied nor moved, so that they stay where the views point.
class ProfileDocument {
public:
    ProfileDocument() = default;
    explicit ProfileDocument(std::string bytes);
    ProfileDocument(const ProfileDocument&) = delete;
    ProfileDocument& operator=(const ProfileDocument&) = delete;

    // The file as written: every line ended by CRLF.
    std::string text() const;

    std::vector<std::string> sectionNames() const;
    // The entries of the first section of that name, or nothing when there is none.
    std::optional<std::vector<const ProfileLine*>> sectionEntries(std::string_view section) const;
    const ProfileLine* findEntry(std::string_view section, std::string_view key) const;

    // Replaces the key's value or adds the key after the last entry of the section, adding the
    // section at the end of the file when missing.
    void setValue(std::string_view section, std::string_view key, std::string_view value);
    // Removes every entry of the key from the section; answers whether one was there.
    bool removeKey(std::string_view section, std::string_view key);
    // Removes every section of that name with its lines; answers whether one was there.
    bool removeSection(std::string_view section);
    // Puts the given lines in place of the section's entries and comments.
    void replaceSection(std::string_view section, const std::vector<std::string>& lines);

private:
    std::optional<size_t> findSection(std::string_view name) const;
    // Index of the next section header after header, or the line count.
    size_t sectionEnd(size_t header) const;
    ProfileLine* findEntryLine(size_t header, std::string_view key);
    // A line an edit makes, its text kept with the document's.
    ProfileLine madeLine(std::string text);

    std::string bytes_;
    std::deque<std::string> madeLines_;
    std::vector<ProfileLine> lines_;
};

} // namespace win32::profile
