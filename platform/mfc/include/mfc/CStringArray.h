// CStringArray: a growable array of CString indexed from 0.
#pragma once

#include "mfc/CString.h"

#include <vector>

// Every indexed access goes through vector::at. A negative index becomes a huge size_t after the
// cast, so it throws std::out_of_range just as a too-large index does, rather than reading out of
// bounds.
class CStringArray {
public:
    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_items.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    bool IsEmpty() const { return m_items.empty(); }
    INT_PTR Add(const CString& item);
    const CString& GetAt(INT_PTR index) const { return m_items.at(static_cast<size_t>(index)); }
    void SetAt(INT_PTR index, const CString& item) {
        m_items.at(static_cast<size_t>(index)) = item;
    }
    CString& operator[](INT_PTR index) { return m_items.at(static_cast<size_t>(index)); }
    const CString& operator[](INT_PTR index) const { return GetAt(index); }
    void RemoveAt(INT_PTR index, INT_PTR count = 1);
    void RemoveAll() { m_items.clear(); }

private:
    std::vector<CString> m_items;
};
