/*
 * Reads a list box item's text by its length, then its bytes.
 */
#include "mfc/CListBox.h"

#include "ItemText.h"

void CListBox::GetText(int index, CString& text) const {
    text = mfc::itemText(GetTextLen(index), [&](char* buffer) {
        send(LB_GETTEXT, index, reinterpret_cast<LPARAM>(buffer));
    });
}
