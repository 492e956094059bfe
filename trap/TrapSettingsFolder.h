// The plug-in's settings folder: the Windows directory followed by "\StelvarTrap\". It holds
// "GlobalParams.ini" and the ink-set files.
#pragma once

#include <afx.h>

// The folder with its trailing backslash, made when it is missing (a failure to make it is
// left to the reads and writes that follow, which then see no file).
CString GetTrapSettingsFolder();
