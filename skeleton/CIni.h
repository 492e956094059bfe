// CIni: one INI file read and written through the private-profile functions. Callers make one
// object per file pass; nothing is cached. A null section or key reads as the caller's default
// and writes nothing (answer 0); without a file path every read gives its default and every
// write answers 0.
#pragma once

#include <afx.h>

#include <string>

class CIni {
public:
    CIni() = default;
    explicit CIni(LPCTSTR pathName);
    virtual ~CIni() = default;
    CIni(const CIni&) = delete;
    CIni& operator=(const CIni&) = delete;

    // Path and lifetime
    void SetFilePath(LPCTSTR pathName);
    // The path cut to size - 1 and terminated; answers the copied length.
    DWORD GetFilePath(LPTSTR buffer, DWORD size) const;
    CString GetFilePath() const;

    // Text. ReadTextAlloc answers new[] text the caller frees with delete[].
    LPTSTR ReadTextAlloc(LPCTSTR section, LPCTSTR key, LPCTSTR defaultText) const;
    // The value cut to size - 1 and terminated; answers the copied length, or the full length
    // when no buffer is given.
    DWORD ReadText(LPCTSTR section, LPCTSTR key, LPTSTR buffer, DWORD size,
                   LPCTSTR defaultText = nullptr) const;
    CString ReadText(LPCTSTR section, LPCTSTR key, LPCTSTR defaultText = nullptr) const;
    std::string ReadTextStd(LPCTSTR section, LPCTSTR key, LPCTSTR defaultText = nullptr) const;
    BOOL WriteText(LPCTSTR section, LPCTSTR key, LPCTSTR value) const;
    BOOL AppendText(LPCTSTR section, LPCTSTR key, LPCTSTR text) const;

    // Numbers and flags, in the C locale. Radix 2, 8 and 16 stand, any other is 10.
    int ReadInt(LPCTSTR section, LPCTSTR key, int defaultValue, int radix = 10) const;
    UINT ReadUInt(LPCTSTR section, LPCTSTR key, UINT defaultValue, int radix = 10) const;
    BOOL WriteInt(LPCTSTR section, LPCTSTR key, int value, int radix = 10) const;
    BOOL WriteUInt(LPCTSTR section, LPCTSTR key, UINT value, int radix = 10) const;
    BOOL AddToInt(LPCTSTR section, LPCTSTR key, int delta, int radix = 10) const;
    BOOL AddToUInt(LPCTSTR section, LPCTSTR key, UINT delta, int radix = 10) const;
    double ReadDouble(LPCTSTR section, LPCTSTR key, double defaultValue) const;
    // "%f" when precision <= 0, else "%.<precision>f"; a value whose text would exceed 64
    // characters is not written (answer 0).
    BOOL WriteDouble(LPCTSTR section, LPCTSTR key, double value, int precision = -1) const;
    BOOL AddToDouble(LPCTSTR section, LPCTSTR key, double delta, int precision = -1) const;
    BOOL ReadBool(LPCTSTR section, LPCTSTR key, BOOL defaultValue) const;
    BOOL WriteBool(LPCTSTR section, LPCTSTR key, BOOL value) const;
    BOOL ToggleBool(LPCTSTR section, LPCTSTR key) const;
    TCHAR ReadChar(LPCTSTR section, LPCTSTR key, TCHAR defaultValue) const;
    BOOL WriteChar(LPCTSTR section, LPCTSTR key, TCHAR value) const;

    // Byte blocks as hexadecimal text, two upper-case digits per byte.
    BOOL WriteHexBytes(LPCTSTR section, LPCTSTR key, LPCVOID data, DWORD length) const;
    BOOL AppendHexBytes(LPCTSTR section, LPCTSTR key, LPCVOID data, DWORD length) const;
    // Without a buffer the byte count after offset; with one the bytes copied (at most size).
    // 0 unless the value is all hex digits and offset is below its byte count.
    DWORD ReadHexBytes(LPCTSTR section, LPCTSTR key, LPVOID buffer, DWORD size,
                       DWORD offset = 0) const;
    BOOL WritePoint(LPCTSTR section, LPCTSTR key, POINT point) const;
    POINT ReadPoint(LPCTSTR section, LPCTSTR key, POINT defaultValue) const;
    BOOL WriteRect(LPCTSTR section, LPCTSTR key, RECT rect) const;
    RECT ReadRect(LPCTSTR section, LPCTSTR key, RECT defaultValue) const;

    // Lists: the value split at the delimiter ("," when null) into a double-terminated list;
    // without a buffer, the size the split needs.
    DWORD ReadList(LPCTSTR section, LPCTSTR key, LPTSTR buffer, DWORD size,
                   LPCTSTR delimiter = nullptr, BOOL trim = TRUE) const;
    // Replaces the array's contents by the trimmed items; answers their count.
    INT_PTR ReadList(LPCTSTR section, LPCTSTR key, CStringArray& items,
                     LPCTSTR delimiter = nullptr) const;
    // Joins the first count items (all when count < 0 or too large).
    BOOL WriteList(LPCTSTR section, LPCTSTR key, const CStringArray* items, int count = -1,
                   LPCTSTR delimiter = nullptr) const;

    // Sections and keys. Without a buffer the readers answer a size that holds the list.
    DWORD ReadSection(LPCTSTR section, LPTSTR buffer, DWORD size) const;
    INT_PTR ReadSectionLines(LPCTSTR section, CStringArray& lines) const;
    DWORD ReadSectionNames(LPTSTR buffer, DWORD size) const;
    INT_PTR ReadSectionNames(CStringArray& names) const;
    DWORD ReadKeyNames(LPCTSTR section, LPTSTR buffer, DWORD size) const;
    INT_PTR ReadKeyNames(LPCTSTR section, CStringArray& names) const;
    BOOL HasSection(LPCTSTR section) const;
    BOOL HasKey(LPCTSTR section, LPCTSTR key) const;
    BOOL RemoveSection(LPCTSTR section) const;
    BOOL RemoveKey(LPCTSTR section, LPCTSTR key) const;
    BOOL CopySection(LPCTSTR source, LPCTSTR target, BOOL failIfExists) const;
    BOOL CopyKey(LPCTSTR sourceSection, LPCTSTR sourceKey, LPCTSTR targetSection, LPCTSTR targetKey,
                 BOOL failIfExists) const;
    BOOL RenameSection(LPCTSTR source, LPCTSTR target) const;
    BOOL RenameKey(LPCTSTR sourceSection, LPCTSTR sourceKey, LPCTSTR targetSection,
                   LPCTSTR targetKey) const;

private:
    bool HasPath() const { return !m_path.empty(); }
    // The whole value, read into 512 bytes and, when it fills them, again with room for the
    // whole file; the default when section or key is null.
    std::string ReadWhole(LPCTSTR section, LPCTSTR key, LPCTSTR defaultText) const;
    // Room for any value the file holds, or the default: both lengths' larger, and two more.
    DWORD WholeValueRoom(const char* fallback) const;
    // At most the first 64 bytes of the value, or nothing when it reads as empty.
    bool ReadTyped(LPCTSTR section, LPCTSTR key, std::string& text) const;

    std::string m_path;
};
