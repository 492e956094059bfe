// The ink types as the ink settings dialog shows them, from the plug-in's string table.
#pragma once

#include <afx.h>

#include <cstdint>

// "Transparent", "Opaque" or "OpaqueIgnore" for 1, 2 or 3; "Normal" for any other value.
CString InkTypeDisplayName(int32_t type);
// 1, 2 or 3 for the exact text of "Transparent", "Opaque" or "OpaqueIgnore"; 0 otherwise.
uint8_t InkTypeFromDisplayName(const CString& text);
