// Ids of Brevolt's own strings and the reader that turns an id into its text.
#pragma once

#include <afx.h>

constexpr UINT IDS_SERVER_CONNECT_FAILED = 182; // "Cannot connect to Stelvar server, ..."
constexpr UINT IDS_SERVER_CONNECTED = 184;      // "It has connected to the Stelvar server!"
constexpr UINT IDS_NOTE_CAPTION = 236;          // "Note"

// The text of the string from the plug-in module's string table; the built-in text of the ids
// above while the module carries no table for them; "" for any other missing id.
CString LoadScreenString(UINT id);
