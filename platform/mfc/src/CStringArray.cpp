/*
 * Keeps strings in order; Add returns the new index, and a RemoveAt range outside the array does
 * nothing.
 */
#include "mfc/CStringArray.h"

INT_PTR CStringArray::Add(const CString& item) {
    m_items.push_back(item);
    return GetSize() - 1;
}

void CStringArray::RemoveAt(INT_PTR index, INT_PTR count) {
    if (index < 0 || count < 0 || index + count > GetSize()) {
        return;
    }
    m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
}
