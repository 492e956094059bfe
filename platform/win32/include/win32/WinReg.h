// The registry: keys under HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER with string and DWORD
// values, kept in a file under the root folder and shared by every module of the process.
#pragma once

#include "win32/WinFiles.h"
#include "win32/WinTypes.h"

typedef HKEY* PHKEY;
typedef DWORD REGSAM;
typedef LONG LSTATUS;

// Each value is a negative LONG widened through ULONG_PTR; with a 32-bit LONG and a 64-bit
// ULONG_PTR, HKEY_CURRENT_USER becomes 0xFFFFFFFF80000001 rather than 0x80000001.
#define HKEY_CLASSES_ROOT ((HKEY)(ULONG_PTR)((LONG)0x80000000))
#define HKEY_CURRENT_USER ((HKEY)(ULONG_PTR)((LONG)0x80000001))
#define HKEY_LOCAL_MACHINE ((HKEY)(ULONG_PTR)((LONG)0x80000002))
#define HKEY_USERS ((HKEY)(ULONG_PTR)((LONG)0x80000003))

#define REG_NONE 0
#define REG_SZ 1
#define REG_EXPAND_SZ 2
#define REG_BINARY 3
#define REG_DWORD 4

// KEY_READ (0x20019) holds KEY_QUERY_VALUE and KEY_ENUMERATE_SUB_KEYS among its bits; KEY_WRITE
// (0x20006) is KEY_SET_VALUE | KEY_CREATE_SUB_KEY plus 0x20000.
#define KEY_QUERY_VALUE 0x0001
#define KEY_SET_VALUE 0x0002
#define KEY_CREATE_SUB_KEY 0x0004
#define KEY_ENUMERATE_SUB_KEYS 0x0008
#define KEY_READ 0x20019
#define KEY_WRITE 0x20006
#define KEY_ALL_ACCESS 0xF003F

#define REG_OPTION_NON_VOLATILE 0x00000000L
// Written to disposition by RegCreateKeyExA, to tell a new key from one that already existed.
#define REG_CREATED_NEW_KEY 0x00000001L
#define REG_OPENED_EXISTING_KEY 0x00000002L

// Each call returns its error code, with ERROR_SUCCESS on success, instead of setting the last
// error.
WIN32_API LSTATUS RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD options, REGSAM access,
                                PHKEY result);
WIN32_API LSTATUS RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD reserved, LPSTR keyClass,
                                  DWORD options, REGSAM access, LPSECURITY_ATTRIBUTES security,
                                  PHKEY result, LPDWORD disposition);
// size goes both ways: on the way in it is the capacity of data in bytes, and on the way out it is
// the byte count of the value.
WIN32_API LSTATUS RegQueryValueExA(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type,
                                   LPBYTE data, LPDWORD size);
WIN32_API LSTATUS RegSetValueExA(HKEY key, LPCSTR name, DWORD reserved, DWORD type,
                                 const BYTE* data, DWORD size);
WIN32_API LSTATUS RegDeleteValueA(HKEY key, LPCSTR name);
WIN32_API LSTATUS RegDeleteKeyA(HKEY key, LPCSTR subKey);
WIN32_API LSTATUS RegCloseKey(HKEY key);

#define RegOpenKeyEx RegOpenKeyExA
#define RegCreateKeyEx RegCreateKeyExA
#define RegQueryValueEx RegQueryValueExA
#define RegSetValueEx RegSetValueExA
#define RegDeleteValue RegDeleteValueA
#define RegDeleteKey RegDeleteKeyA
