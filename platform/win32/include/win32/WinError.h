// Error codes and the per-thread last error.
#pragma once

#include "win32/WinTypes.h"

// Plain long codes: GetLastError answers them as a DWORD, and the registry calls return them
// directly as their LSTATUS result, with ERROR_SUCCESS meaning no failure.
#define ERROR_SUCCESS 0L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_PATH_NOT_FOUND 3L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_NOT_ENOUGH_MEMORY 8L
#define ERROR_NO_MORE_FILES 18L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_ALREADY_EXISTS 183L
#define ERROR_MORE_DATA 234L

WIN32_API DWORD GetLastError(void);
WIN32_API void SetLastError(DWORD code);
