// Private-profile (INI file) functions. Files are real files under the path mapping of
// win32/WinFiles.h; a file name without a folder lives in the Windows directory.
#pragma once

#include "win32/WinTypes.h"

// A value, the key names of a section (null key) or the section names (null section), cut to
// size; a cut value answers size - 1, a cut list size - 2.
WIN32_API DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue,
                                         LPSTR buffer, DWORD size, LPCSTR fileName);
// Sets a key; a null value removes the key, a null key removes the section.
WIN32_API BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value,
                                          LPCSTR fileName);
// The lines "key=value" of a section as a double-terminated list.
WIN32_API DWORD GetPrivateProfileSectionA(LPCSTR section, LPSTR buffer, DWORD size,
                                          LPCSTR fileName);
// The section names of the file as a double-terminated list.
WIN32_API DWORD GetPrivateProfileSectionNamesA(LPSTR buffer, DWORD size, LPCSTR fileName);
// Replaces the lines of a section with a double-terminated "key=value" list; a null list
// removes the section.
WIN32_API BOOL WritePrivateProfileSectionA(LPCSTR section, LPCSTR lines, LPCSTR fileName);
