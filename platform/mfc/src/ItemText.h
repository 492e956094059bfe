// The text of a list or combo item read in two steps: its length, then the bytes.
#pragma once

#include "mfc/CString.h"

#include <string>

namespace mfc {

// length < 0 (no such item) gives the empty text.
template <class Read> CString itemText(int length, Read read) {
    if (length < 0)
        return CString();
    std::string buffer(static_cast<size_t>(length) + 1, '\0');
    read(buffer.data());
    buffer.resize(static_cast<size_t>(length));
    return CString(buffer);
}

} // namespace mfc
