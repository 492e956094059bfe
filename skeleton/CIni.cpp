// CIni: the file path and text values.
#include "CIni.h"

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
    // A value that fills the buffer may have been cut: read again with 512 more bytes.
    std::vector<char> buffer;
    for (DWORD size = 512;; size += 512) {
        buffer.assign(size + 1, '\0');
        const DWORD copied =
            GetPrivateProfileStringA(section, key, fallback, buffer.data(), size, m_path.c_str());
        if (copied + 1 < size) {
            return std::string(buffer.data(), copied);
        }
    }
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
