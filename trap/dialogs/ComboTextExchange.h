// Exchanging a drop-down list's chosen text with a string by exact comparison: the framework's
// exchange selects the first entry that merely begins with the text, whatever its case.
#pragma once

#include <afxwin.h>

// Reading: the text of the chosen entry ("" when none). Showing: the entry whose text equals
// the value byte for byte is chosen; without one the choice stays as it is.
void ExchangeComboText(CDataExchange* exchange, int id, CString& value);
// Chooses the entry whose text equals the value exactly, adding it at the end when missing.
void ChooseComboEntry(CComboBox& combo, const CString& value);
