// Writes a double-terminated list of strings into a fixed buffer, cutting the item that does
// not fit (at a character boundary) so that its zero and the list's final zero always fit.
#pragma once

#include <windows.h>

#include <string_view>

class IniListWriter {
public:
    IniListWriter(LPSTR buffer, DWORD size) : m_buffer(buffer), m_size(size) {}
    // Answers false once the buffer is full; empty items are not written.
    bool Add(std::string_view item);
    // Ends the list; answers the bytes written before the final zero.
    DWORD Finish();

private:
    LPSTR m_buffer;
    DWORD m_size;
    DWORD m_written = 0;
};

// The longest prefix of text of at most limit bytes that does not split a double-byte
// character.
size_t IniCutAtCharacter(std::string_view text, size_t limit);
