// The private-profile functions over ProfileDocument: every call reads the file afresh, and
// every write replaces the file whole.
#include "ProfileBuffers.h"
#include "ProfileDocument.h"
#include "ProfileStorage.h"
#include "win32/FileReplacement.h"

#include <windows.h>

#include <mutex>

namespace profile = win32::profile;

namespace {

// Serialises read-modify-write cycles of this process.
std::mutex writeMutex;

// Any failure to locate or read the file, a read error included, gives an empty document with
// ERROR_FILE_NOT_FOUND set, so readers answer with defaults or empty lists rather than failing.
profile::ProfileDocument loadDocument(const char* fileName) {
    const auto path = profile::profilePath(fileName);
    std::string bytes;
    if (!path || profile::readProfileFile(*path, bytes) != profile::ReadResult::Read) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return {};
    }
    return profile::ProfileDocument(std::move(bytes));
}

// A value in matching quotes reads without them.
std::string_view unquoted(std::string_view value) {
    // Only one pair is removed, and both ends must hold the same quote: "ab" in double quotes
    // reads ab, a value opened with ' and closed with " stays as it is, and a lone quote is kept
    // because the size must be at least 2.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The default loses its trailing blanks, as on Windows.
std::string_view trimmedDefault(const char* defaultValue) {
    // A null default reads as empty; leading blanks are kept.
    std::string_view text = defaultValue ? defaultValue : "";
    while (!text.empty() && profile::isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool hasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Names and values that would change the file's structure when written (a line break, a key
// with "=" or one that reads as a header or a comment) are refused.
bool isWritableKey(std::string_view key) {
    // The emptiness and first-character checks use the trimmed name, since the document stores
    // keys trimmed, so " ;x" is refused like ";x". The line-break and "=" checks look at the whole
    // key.
    const std::string_view name = profile::trimBlanks(key);
    return !name.empty() && !hasLineBreak(key) && key.find('=') == std::string_view::npos &&
           name.front() != '[' && name.front() != ';';
}

bool isWritableLine(std::string_view line) {
    const std::string_view text = profile::trimBlanks(line);
    // A blank line is allowed; only a line that would read as a header is refused, so comments and
    // entries without "=" may be written.
    return !hasLineBreak(line) && (text.empty() || text.front() != '[');
}

// Loads the file, applies the edit and writes the file back when the edit changed something.
template <typename Edit> BOOL editProfile(const char* fileName, Edit edit) {
    // The mutex is taken once the path is resolved and held through the read, the edit and the
    // replace, so two writes in this process cannot interleave and lose one's change.
    const auto path = profile::profilePath(fileName);
    if (!path) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    std::lock_guard lock(writeMutex);
    std::string before;
    const profile::ReadResult read = profile::readProfileFile(*path, before);
    std::error_code ec;
    // A missing file is accepted when its folder exists: the edit starts from an empty document,
    // and the replace creates the file.
    if (read == profile::ReadResult::Missing &&
        !std::filesystem::is_directory(path->parent_path(), ec)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    // A file that exists but could not be read is never replaced, so its contents are not
    // overwritten unseen.
    if (read == profile::ReadResult::Failed) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    profile::ProfileDocument document(std::move(before));
    // The edit answers whether it changed the document; a removal that found nothing returns TRUE
    // without touching or creating the file.
    if (!edit(document)) {
        return TRUE;
    }
    if (!profile::replaceProfileFile(*path, document.text())) {
        // A file marked read-only, or a name that is no regular file, is denied as on Windows.
        try {
            win32::checkReplaceable(path->string());
            SetLastError(ERROR_PATH_NOT_FOUND);
        } catch (const win32::FileReplacementError&) {
            SetLastError(ERROR_ACCESS_DENIED);
        }
        return FALSE;
    }
    return TRUE;
}

// Entries with an empty name, such as "=x", are left out, as an empty string would end the
// double-terminated list early.
std::vector<std::string> keyNames(const profile::ProfileDocument& document, const char* section) {
    std::vector<std::string> names;
    if (const auto entries = document.sectionEntries(section)) {
        for (const profile::ProfileLine* entry : *entries) {
            if (!entry->name.empty()) {
                names.emplace_back(entry->name);
            }
        }
    }
    return names;
}

// An empty name ("[]") cannot stand in a double-terminated list: it would end the list there.
std::vector<std::string> sectionNames(const profile::ProfileDocument& document) {
    std::vector<std::string> names = document.sectionNames();
    std::erase(names, std::string());
    return names;
}

} // namespace

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                               DWORD size, LPCSTR fileName) {
    // Without a buffer the call answers 0 before reading the file at all.
    if (!buffer || size == 0) {
        return 0;
    }
    const profile::ProfileDocument document = loadDocument(fileName);
    // A null section lists the section names and a null key lists that section's key names, both
    // in copyList's double-terminated form.
    if (!section) {
        return profile::copyList(sectionNames(document), buffer, size);
    }
    if (!key) {
        return profile::copyList(keyNames(document, section), buffer, size);
    }
    // The key is matched in the first section of that name, ignoring case and surrounding blanks.
    // A found value loses one pair of matching quotes, while the default loses its trailing
    // blanks.
    if (const profile::ProfileLine* entry = document.findEntry(section, key)) {
        return profile::copyValue(unquoted(entry->value), buffer, size);
    }
    return profile::copyValue(trimmedDefault(defaultValue), buffer, size);
}

DWORD GetPrivateProfileSectionA(LPCSTR section, LPSTR buffer, DWORD size, LPCSTR fileName) {
    // A null section answers an empty string without reading the file.
    if (!section) {
        return profile::copyValue("", buffer, size);
    }
    std::vector<std::string> lines;
    const profile::ProfileDocument document = loadDocument(fileName);
    if (const auto entries = document.sectionEntries(section)) {
        for (const profile::ProfileLine* entry : *entries) {
            // Lines are rebuilt from the trimmed name and value, so "a = b" comes back as "a=b"
            // and a line without "=" as its name alone; comments and blank lines are left out.
            lines.push_back(entry->hasEquals
                                ? std::string(entry->name) + "=" + std::string(entry->value)
                                : std::string(entry->name));
        }
    }
    return profile::copyList(lines, buffer, size);
}

DWORD GetPrivateProfileSectionNamesA(LPSTR buffer, DWORD size, LPCSTR fileName) {
    return profile::copyList(sectionNames(loadDocument(fileName)), buffer, size);
}

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    // All checks run before the file is read; the value is checked only when a key is given, since
    // a null key ignores it.
    if (!section || hasLineBreak(section) || (key && !isWritableKey(key)) ||
        (key && value && hasLineBreak(value))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return editProfile(fileName, [&](profile::ProfileDocument& document) {
        // A null key removes every section of that name, and a null value removes every entry of
        // the key. setValue always reports a change, so the file is written back.
        if (!key) {
            return document.removeSection(section);
        }
        if (!value) {
            return document.removeKey(section, key);
        }
        document.setValue(section, key, value);
        return true;
    });
}

BOOL WritePrivateProfileSectionA(LPCSTR section, LPCSTR lines, LPCSTR fileName) {
    if (!section || hasLineBreak(section)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::vector<std::string> newLines;
    // lines is a block of zero-terminated strings ended by an empty one, and each step moves past
    // the string just copied and its zero; for example, "a=1", zero, "b", zero, zero gives "a=1"
    // then "b".
    for (const char* line = lines; line && *line; line += newLines.back().size() + 1) {
        newLines.emplace_back(line);
        // One bad line refuses the whole call before the file is touched.
        if (!isWritableLine(newLines.back())) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
    }
    return editProfile(fileName, [&](profile::ProfileDocument& document) {
        // A null block removes the section, while an empty block clears its lines and keeps the
        // header.
        if (!lines) {
            return document.removeSection(section);
        }
        document.replaceSection(section, newLines);
        return true;
    });
}
