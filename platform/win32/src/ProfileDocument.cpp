/*
 * Holds a parsed INI file as a list of lines, and edits it by working on that list. Each line's
 * views point either into the loaded bytes or into texts that edits create. Lookups go through
 * findSection, which picks the first header whose name equals the trimmed name ignoring case, and
 * sectionEnd, which bounds that section at the next header. Entry lookups and edits scan only
 * between those two indexes. Each line an edit creates goes through madeLine, so its text is
 * stored before any view of it is kept, and text() rebuilds the file from the raw views.
 */
#include "ProfileDocument.h"

#include "MultiByteText.h"

namespace win32::profile {

namespace {
std::string headerLine(std::string_view section) {
    return "[" + std::string(section) + "]";
}
std::string entryLine(std::string_view key, std::string_view value) {
    return std::string(key) + "=" + std::string(value);
}
} // namespace

// bytes_ is declared before lines_, so it is already in place when parseProfile takes views into
// it; reordering those members would leave the views pointing at a moved-from string.
ProfileDocument::ProfileDocument(std::string bytes)
    : bytes_(std::move(bytes)), lines_(parseProfile(bytes_)) {}

ProfileLine ProfileDocument::madeLine(std::string text) {
    // A deque keeps its earlier elements in place when one is added at the end, so views held by
    // earlier made lines stay valid. classifyLine is called without firstLine, so made text never
    // has a byte-order mark stripped.
    return classifyLine(madeLines_.emplace_back(std::move(text)));
}

std::string ProfileDocument::text() const {
    std::string out;
    // Lines read with a LF or lone CR end are written with CRLF, and the last line gets one too,
    // so a file without a final line end gains one.
    for (const ProfileLine& line : lines_) {
        out += line.raw;
        out += "\r\n";
    }
    return out;
}

std::vector<std::string> ProfileDocument::sectionNames() const {
    std::vector<std::string> names;
    for (const ProfileLine& line : lines_) {
        if (line.kind == ProfileLine::Kind::Section) {
            names.emplace_back(line.name);
        }
    }
    return names;
}

std::optional<size_t> ProfileDocument::findSection(std::string_view name) const {
    name = trimBlanks(name);
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == ProfileLine::Kind::Section &&
            text::equalNoCase(lines_[i].name, name)) {
            return i;
        }
    }
    return std::nullopt;
}

size_t ProfileDocument::sectionEnd(size_t header) const {
    size_t i = header + 1;
    while (i < lines_.size() && lines_[i].kind != ProfileLine::Kind::Section) {
        ++i;
    }
    return i;
}

std::optional<std::vector<const ProfileLine*>>
ProfileDocument::sectionEntries(std::string_view section) const {
    const auto header = findSection(section);
    if (!header) {
        return std::nullopt;
    }
    std::vector<const ProfileLine*> entries;
    // Only Entry lines are gathered, so comments, blanks and stray text between the header and the
    // next header are skipped.
    for (size_t i = *header + 1; i < sectionEnd(*header); ++i) {
        if (lines_[i].kind == ProfileLine::Kind::Entry) {
            entries.push_back(&lines_[i]);
        }
    }
    return entries;
}

const ProfileLine* ProfileDocument::findEntry(std::string_view section,
                                              std::string_view key) const {
    const auto header = findSection(section);
    // findEntryLine is non-const so that edits can write through its result; here the pointer is
    // only read and is handed back as const.
    return header ? const_cast<ProfileDocument*>(this)->findEntryLine(*header, key) : nullptr;
}

ProfileLine* ProfileDocument::findEntryLine(size_t header, std::string_view key) {
    key = trimBlanks(key);
    for (size_t i = header + 1; i < sectionEnd(header); ++i) {
        if (lines_[i].kind == ProfileLine::Kind::Entry && text::equalNoCase(lines_[i].name, key)) {
            return &lines_[i];
        }
    }
    return nullptr;
}

void ProfileDocument::setValue(std::string_view section, std::string_view key,
                               std::string_view value) {
    key = trimBlanks(key);
    const auto header = findSection(section);
    if (!header) {
        lines_.push_back(madeLine(headerLine(trimBlanks(section))));
        lines_.push_back(madeLine(entryLine(key, value)));
        return;
    }
    // Only the first entry of that name in the section is changed; a later duplicate keeps its old
    // value.
    if (ProfileLine* entry = findEntryLine(*header, key)) {
        // The key keeps the spelling it has in the file.
        *entry = madeLine(entryLine(entry->name, value));
        return;
    }
    // The new entry goes right after the section's last entry, so comments and blank lines below
    // it stay below; with no entries it goes right under the header. For example, with the header
    // at 4, entries at 5 and 6 and a blank at 7, insertAt is 7.
    size_t insertAt = *header + 1;
    for (size_t i = *header + 1; i < sectionEnd(*header); ++i) {
        if (lines_[i].kind == ProfileLine::Kind::Entry) {
            insertAt = i + 1;
        }
    }
    lines_.insert(lines_.begin() + static_cast<ptrdiff_t>(insertAt),
                  madeLine(entryLine(key, value)));
}

bool ProfileDocument::removeKey(std::string_view section, std::string_view key) {
    const auto header = findSection(section);
    bool removed = false;
    // The header index stays valid across passes, because erasing a line after the header does not
    // move it; each pass deletes the first match until none is left.
    while (header) {
        ProfileLine* entry = findEntryLine(*header, key);
        if (!entry) {
            break;
        }
        // entry points into lines_, so its distance from data() is its index.
        lines_.erase(lines_.begin() + (entry - lines_.data()));
        removed = true;
    }
    return removed;
}

bool ProfileDocument::removeSection(std::string_view section) {
    bool removed = false;
    // Each pass erases one header and its lines up to the next header, then searches again from
    // the start, which finds any later section of the same name.
    while (const auto header = findSection(section)) {
        lines_.erase(lines_.begin() + static_cast<ptrdiff_t>(*header),
                     lines_.begin() + static_cast<ptrdiff_t>(sectionEnd(*header)));
        removed = true;
    }
    return removed;
}

void ProfileDocument::replaceSection(std::string_view section,
                                     const std::vector<std::string>& lines) {
    auto header = findSection(section);
    // A missing section is added at the end of the file; its header is then the last line, and
    // sectionEnd below answers header + 1.
    if (!header) {
        lines_.push_back(madeLine(headerLine(trimBlanks(section))));
        header = lines_.size() - 1;
    }
    // Blank lines that end the section separate it from the next one and stay.
    size_t end = sectionEnd(*header);
    while (end > *header + 1 && trimBlanks(lines_[end - 1].raw).empty()) {
        --end;
    }
    // Entries, comments and stray text are all removed; the new lines go in right under the
    // header, ahead of any trailing blank lines that were kept.
    lines_.erase(lines_.begin() + static_cast<ptrdiff_t>(*header + 1),
                 lines_.begin() + static_cast<ptrdiff_t>(end));
    std::vector<ProfileLine> added;
    for (const std::string& line : lines) {
        // Each given line is classified like a line read from a file, so it may become an entry, a
        // comment or a blank line.
        added.push_back(madeLine(line));
    }
    lines_.insert(lines_.begin() + static_cast<ptrdiff_t>(*header + 1), added.begin(), added.end());
}

} // namespace win32::profile
