// CIni: the file path and text values.
#include "CIni.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

bool isValueBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1a';
}

// Reading drops blanks around a value and one pair of matching quotes; a value that would lose
// something that way is written inside double quotes, so it reads back as written.
std::string protectForReading(std::string_view value) {
    const bool blankAtEnds =
        !value.empty() && (isValueBlank(value.front()) || isValueBlank(value.back()));
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front();
    if (blankAtEnds || quoted) {
        return "\"" + std::string(value) + "\"";
    }
    return std::string(value);
}

DWORD copyCut(const std::string& text, LPTSTR buffer, DWORD size) {
    if (size == 0) {
        return 0;
    }
    const size_t n = std::min<size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<DWORD>(n);
}

} // namespace

CIni::CIni(LPCTSTR pathName) : m_path(pathName ? pathName : "") {}

void CIni::SetFilePath(LPCTSTR pathName) {
    m_path = pathName ? pathName : "";
}

DWORD CIni::GetFilePath(LPTSTR buffer, DWORD size) const {
    return buffer ? copyCut(m_path, buffer, size) : 0;
}

CString CIni::GetFilePath() const {
    return CString(m_path);
}

std::string CIni::ReadWhole(LPCTSTR section, LPCTSTR key, LPCTSTR defaultText) const {
    const char* const fallback = defaultText ? defaultText : "";
    if (!section || !key || !HasPath()) {
        return fallback;
    }
    // A value that fills the buffer may have been cut. No value is longer than the file that
    // holds it, nor the default longer than itself: read again at once with room for either,
    // so that a long value costs two reads of the file, not one for each 512 bytes. Should the
    // file have grown in between, the room doubles until the value fits.
    std::vector<char> buffer;
    for (DWORD size = 512;; size = std::max(WholeValueRoom(fallback), size * 2)) {
        buffer.assign(size + 1, '\0');
        const DWORD copied =
            GetPrivateProfileStringA(section, key, fallback, buffer.data(), size, m_path.c_str());
        if (copied + 1 < size) {
            return std::string(buffer.data(), copied);
        }
    }
}

DWORD CIni::WholeValueRoom(const char* fallback) const {
    // A name without a folder is a file of the Windows directory, as the profile functions
    // take it.
    std::string path = m_path;
    if (path.find_first_of("\\/") == std::string::npos && !(path.size() >= 2 && path[1] == ':')) {
        char folder[MAX_PATH] = "";
        const UINT length = GetWindowsDirectoryA(folder, MAX_PATH);
        path = std::string(folder, length < MAX_PATH ? length : 0) + "\\" + path;
    }
    WIN32_FILE_ATTRIBUTE_DATA file{};
    const uint64_t fileSize =
        GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &file)
            ? (static_cast<uint64_t>(file.nFileSizeHigh) << 32) | file.nFileSizeLow
            : 0;
    const uint64_t room = std::max<uint64_t>(fileSize, std::strlen(fallback)) + 2;
    return static_cast<DWORD>(std::min<uint64_t>(room, 0x7FFFFFFF));
}

bool CIni::ReadTyped(LPCTSTR section, LPCTSTR key, std::string& text) const {
    if (!section || !key || !HasPath()) {
        return false;
    }
    char buffer[68];
    std::memset(buffer, 0, 65);
    GetPrivateProfileStringA(section, key, "", buffer, 65, m_path.c_str());
    text = buffer;
    return !text.empty();
}

LPTSTR CIni::ReadTextAlloc(LPCTSTR section, LPCTSTR key, LPCTSTR defaultText) const {
    const std::string value = ReadWhole(section, key, defaultText);
    auto* copy = new char[value.size() + 1];
    std::memcpy(copy, value.c_str(), value.size() + 1);
    return copy;
}

DWORD CIni::ReadText(LPCTSTR section, LPCTSTR key, LPTSTR buffer, DWORD size,
                     LPCTSTR defaultText) const {
    const std::string value = ReadWhole(section, key, defaultText);
    return buffer ? copyCut(value, buffer, size) : static_cast<DWORD>(value.size());
}

CString CIni::ReadText(LPCTSTR section, LPCTSTR key, LPCTSTR defaultText) const {
    return CString(ReadWhole(section, key, defaultText));
}

std::string CIni::ReadTextStd(LPCTSTR section, LPCTSTR key, LPCTSTR defaultText) const {
    return ReadWhole(section, key, defaultText);
}

BOOL CIni::WriteText(LPCTSTR section, LPCTSTR key, LPCTSTR value) const {
    if (!section || !key || !HasPath()) {
        return FALSE;
    }
    const std::string text = protectForReading(value ? value : "");
    return WritePrivateProfileStringA(section, key, text.c_str(), m_path.c_str());
}

BOOL CIni::AppendText(LPCTSTR section, LPCTSTR key, LPCTSTR text) const {
    if (!text) {
        return FALSE;
    }
    return WriteText(section, key, (ReadWhole(section, key, "") + text).c_str());
}
