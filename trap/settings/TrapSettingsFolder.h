// The plug-in's settings folder: the Windows directory followed by "\StelvarTrap\". It holds
// "GlobalParams.ini" and the ink-set files.
#pragma once

#include <afx.h>

// The folder with its trailing backslash, made when it is missing (a failure to make it is
// left to the reads and writes that follow, which then see no file).
CString GetTrapSettingsFolder();

// Whether a name (an ink-set name from a document, a dialog or a file list) can only name a file
// of the settings folder: not empty, no "\", "/" or ":", not "." or "..". Any other name must
// never be joined to the folder, or a document could make the plug-in read anywhere.
bool IsSettingsFileName(const char* name);
