/*
 * Implements CString over a std::string, m_text, turning MFC's int counts into clamped sizes so
 * negative or oversized arguments never throw. Searches and case-blind compares use the multibyte
 * _mbs functions, Format measures before it writes, and GetBuffer with ReleaseBuffer let C code
 * write into m_text directly.
 */
#include "mfc/CString.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {
// Negative counts become 0 and large ones the limit: clampCount(-3, 5) is 0, clampCount(9, 5) is
// 5.
size_t clampCount(int count, size_t limit) {
    return count < 0 ? 0 : std::min(static_cast<size_t>(count), limit);
}
} // namespace

CString::CString(LPCTSTR text, int length)
    : m_text(text ? std::string(text, clampCount(length, SIZE_MAX)) : std::string()) {}

CString::CString(TCHAR c, int repeat) : m_text(clampCount(repeat, SIZE_MAX), c) {}

CString CString::Left(int count) const {
    return CString(m_text.substr(0, clampCount(count, m_text.size())));
}

CString CString::Mid(int first) const {
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const {
    const size_t start = clampCount(first, m_text.size());
    // Start and count are both clamped: Mid(2, 10) on "hello" starts at 2 and takes 3, giving
    // "llo"; Mid(9) gives the empty text.
    return CString(m_text.substr(start, clampCount(count, m_text.size() - start)));
}

CString CString::Right(int count) const {
    const size_t n = clampCount(count, m_text.size());
    return CString(m_text.substr(m_text.size() - n));
}

int CString::Find(TCHAR c, int start) const {
    const char text[2] = {c, '\0'};
    return Find(text, start);
}

int CString::Find(LPCTSTR text, int start) const {
    if (!text || start < 0 || static_cast<size_t>(start) > m_text.size()) {
        return -1;
    }
    const unsigned char* begin = reinterpret_cast<const unsigned char*>(m_text.c_str());
    // Search from a character boundary at or after start.
    const unsigned char* from = begin;
    // Steps whole characters so the search never begins on a trail byte; a start inside a
    // lead-trail pair moves past the pair. Example: with a pair at 0 and start 1, from becomes 2.
    while (from < begin + start) {
        from += (IsDBCSLeadByte(*from) && from[1] != '\0') ? 2 : 1;
    }
    const unsigned char* hit = _mbsstr(from, reinterpret_cast<const unsigned char*>(text));
    return hit ? static_cast<int>(hit - begin) : -1;
}

int CString::ReverseFind(TCHAR c) const {
    int last = -1;
    // Each hit restarts the search one byte later, keeping the last one found.
    for (int at = Find(c); at >= 0; at = Find(c, at + 1)) {
        last = at;
    }
    return last;
}

int CString::Compare(LPCTSTR text) const {
    const int c = std::strcmp(m_text.c_str(), text ? text : "");
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CString::CompareNoCase(LPCTSTR text) const {
    return _mbsicmp(reinterpret_cast<const unsigned char*>(m_text.c_str()),
                    reinterpret_cast<const unsigned char*>(text ? text : ""));
}

void CString::Format(LPCTSTR format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(LPCTSTR format, va_list args) {
    va_list measure;
    // A va_list can be walked only once, so the measuring call uses a copy and args stays for the
    // real write.
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length < 0) {
        m_text.clear();
        return;
    }
    // One extra byte holds vsnprintf's terminator; resize then drops it.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<size_t>(length));
    m_text = std::move(text);
}

LPTSTR CString::GetBuffer(int minLength) {
    // Only grows: a smaller minLength keeps the current text.
    if (minLength > 0 && static_cast<size_t>(minLength) > m_text.size()) {
        m_text.resize(static_cast<size_t>(minLength));
    }
    return m_text.data();
}

LPTSTR CString::GetBufferSetLength(int length) {
    m_text.resize(clampCount(length, SIZE_MAX));
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength) {
    const size_t length =
        newLength < 0 ? std::strlen(m_text.c_str()) : clampCount(newLength, m_text.size());
    m_text.resize(length);
}

CString& CString::operator=(LPCTSTR text) {
    m_text = text ? text : "";
    return *this;
}

CString& CString::operator+=(const CString& other) {
    m_text += other.m_text;
    return *this;
}

CString& CString::operator+=(LPCTSTR text) {
    m_text += text ? text : "";
    return *this;
}

CString& CString::operator+=(TCHAR c) {
    m_text += c;
    return *this;
}

CString operator+(const CString& a, const CString& b) {
    return CString(a.m_text + b.m_text);
}
CString operator+(const CString& a, LPCTSTR b) {
    return CString(a.m_text + (b ? b : ""));
}
CString operator+(LPCTSTR a, const CString& b) {
    return CString((a ? a : "") + b.m_text);
}
CString operator+(const CString& a, TCHAR b) {
    return CString(a.m_text + b);
}
