/*
 * Cuts text on double-byte character boundaries, and appends items to a double-terminated list
 * buffer while counting the bytes written.
 */
#include "IniListWriter.h"

#include <cstring>

size_t IniCutAtCharacter(std::string_view text, size_t limit) {
    size_t i = 0;
    while (i < text.size()) {
        // A lead byte as the last byte of the text counts as a single byte.
        const bool pair = IsDBCSLeadByte(static_cast<BYTE>(text[i])) && i + 1 < text.size();
        const size_t step = pair ? 2 : 1;
        if (i + step > limit) {
            break;
        }
        i += step;
    }
    return i;
}

bool IniListWriter::Add(std::string_view item) {
    if (item.empty()) {
        return true;
    }
    // The item needs room for itself, its zero and the list's final zero.
    if (m_size < 3 || m_written > m_size - 3) {
        return false;
    }
    // Two bytes are kept back for the item's zero and the list's zero. With size 10 and 4 bytes
    // written, at most 4 bytes of the item go in, and Finish later writes byte 9.
    const size_t n = IniCutAtCharacter(item, m_size - m_written - 2);
    // This happens when only one byte is left but the next character is a double-byte pair.
    if (n == 0) {
        return false;
    }
    std::memcpy(m_buffer + m_written, item.data(), n);
    m_buffer[m_written + n] = '\0';
    m_written += static_cast<DWORD>(n + 1);
    // False when the item was cut, which makes IniSplitToList stop.
    return n == item.size();
}

DWORD IniListWriter::Finish() {
    if (m_size > 0) {
        m_buffer[m_written] = '\0';
    }
    return m_written;
}
