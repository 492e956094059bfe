// CString: 8-bit text in the system code page, compared byte by byte (CompareNoCase folds ASCII
// letters only); no conversion of any kind.
#pragma once

#include <windows.h>

#include <cstdarg>
#include <string>
#include <string_view>

typedef char TCHAR;
typedef char* LPTSTR;
typedef const char* LPCTSTR;

class CString {
public:
    CString() = default;
    CString(LPCTSTR text) : m_text(text ? text : "") {}
    // The first length bytes of text.
    CString(LPCTSTR text, int length);
    CString(TCHAR c, int repeat = 1);
    explicit CString(std::string text) : m_text(std::move(text)) {}

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    TCHAR GetAt(int index) const { return m_text.at(static_cast<size_t>(index)); }
    TCHAR operator[](int index) const { return GetAt(index); }
    operator LPCTSTR() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }

    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;
    // Positions of a character or text at a character boundary, or -1.
    int Find(TCHAR c, int start = 0) const;
    int Find(LPCTSTR text, int start = 0) const;
    int ReverseFind(TCHAR c) const;

    int Compare(LPCTSTR text) const;
    int CompareNoCase(LPCTSTR text) const;

    void Format(LPCTSTR format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(LPCTSTR format, va_list args);

    // Direct writing: the buffer holds at least minLength bytes plus a terminator until
    // ReleaseBuffer sets the length (-1: up to the first zero byte).
    LPTSTR GetBuffer(int minLength = 0);
    LPTSTR GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    CString& operator=(LPCTSTR text);
    CString& operator+=(const CString& other);
    CString& operator+=(LPCTSTR text);
    CString& operator+=(TCHAR c);

    friend CString operator+(const CString& a, const CString& b);
    friend CString operator+(const CString& a, LPCTSTR b);
    friend CString operator+(LPCTSTR a, const CString& b);
    friend CString operator+(const CString& a, TCHAR b);
    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, LPCTSTR b) { return a.Compare(b) == 0; }
    friend bool operator<(const CString& a, const CString& b) { return a.m_text < b.m_text; }

private:
    std::string m_text;
};
