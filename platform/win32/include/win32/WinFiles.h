// Files and folders. Windows paths ("C:\Kelvost\GlobalParams.ini") map onto a root folder on
// disk (see win32/PathRoot.h): the drive letter becomes a folder, backslashes separators, and
// an existing component is matched ignoring case.
#pragma once

#include "win32/WinTypes.h"

#define FILE_ATTRIBUTE_READONLY 0x00000001
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020
#define FILE_ATTRIBUTE_NORMAL 0x00000080
#define INVALID_FILE_ATTRIBUTES (static_cast<DWORD>(0xFFFFFFFF))

#ifndef ERROR_INVALID_NAME
#define ERROR_INVALID_NAME 123L
#endif

typedef struct _FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
} FILETIME, *LPFILETIME;

typedef struct _SECURITY_ATTRIBUTES {
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
} SECURITY_ATTRIBUTES, *LPSECURITY_ATTRIBUTES;

typedef struct _WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    CHAR cFileName[MAX_PATH];
    CHAR cAlternateFileName[14];
} WIN32_FIND_DATAA, *LPWIN32_FIND_DATAA;

typedef enum _GET_FILEEX_INFO_LEVELS {
    GetFileExInfoStandard,
    GetFileExMaxInfoLevel
} GET_FILEEX_INFO_LEVELS;

typedef struct _WIN32_FILE_ATTRIBUTE_DATA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
} WIN32_FILE_ATTRIBUTE_DATA, *LPWIN32_FILE_ATTRIBUTE_DATA;

// "C:\Windows": answers its length, or the size needed (terminator included) when too small.
WIN32_API UINT GetWindowsDirectoryA(LPSTR buffer, UINT size);
WIN32_API DWORD GetFileAttributesA(LPCSTR path);
// The attributes, times and size (0 for a folder) of a file or folder; only the standard level
// is known (ERROR_INVALID_PARAMETER for another, or for no place to put them).
WIN32_API BOOL GetFileAttributesExA(LPCSTR path, GET_FILEEX_INFO_LEVELS level, LPVOID info);
// Creates the last component of the path only.
WIN32_API BOOL CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES attributes);
WIN32_API BOOL DeleteFileA(LPCSTR path);
// Lists the entries of a folder matching a pattern ("*" any run, "?" one character, ignoring
// case), ascending by name ignoring ASCII case.
WIN32_API HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data);
WIN32_API BOOL FindNextFileA(HANDLE find, LPWIN32_FIND_DATAA data);
WIN32_API BOOL FindClose(HANDLE find);
