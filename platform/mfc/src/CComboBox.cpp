/*
 * Fills a CString with a list item's text, sized by GetLBTextLen.
 */
#include "mfc/CComboBox.h"

#include "ItemText.h"

void CComboBox::GetLBText(int index, CString& text) const {
    text = mfc::itemText(GetLBTextLen(index), [&](char* buffer) { GetLBText(index, buffer); });
}
