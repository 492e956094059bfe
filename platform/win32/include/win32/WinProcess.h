// Processes and threads: starting a program, closing and waiting on its handles, thread ids.
#pragma once

#include "win32/WinFiles.h"
#include "win32/WinTypes.h"

#define NORMAL_PRIORITY_CLASS 0x00000020
#define IDLE_PRIORITY_CLASS 0x00000040
#define HIGH_PRIORITY_CLASS 0x00000080
#define REALTIME_PRIORITY_CLASS 0x00000100
#define BELOW_NORMAL_PRIORITY_CLASS 0x00004000
#define ABOVE_NORMAL_PRIORITY_CLASS 0x00008000

#define STARTF_USESHOWWINDOW 0x00000001
// INFINITE makes WaitForSingleObject wait without a time limit; WAIT_FAILED has the same bits but
// comes back as a result.
#define INFINITE 0xFFFFFFFF
#define WAIT_OBJECT_0 0x00000000L
#define WAIT_TIMEOUT 0x00000102L
#define WAIT_FAILED 0xFFFFFFFF
// What GetExitCodeProcess reports while the process runs; a program that exits with code 259
// (0x103) reads the same.
#define STILL_ACTIVE 0x00000103L

// cb holds the size of the record; wShowWindow is read only when dwFlags has STARTF_USESHOWWINDOW.
struct STARTUPINFOA {
    DWORD cb;
    LPSTR lpReserved;
    LPSTR lpDesktop;
    LPSTR lpTitle;
    DWORD dwX;
    DWORD dwY;
    DWORD dwXSize;
    DWORD dwYSize;
    DWORD dwXCountChars;
    DWORD dwYCountChars;
    DWORD dwFillAttribute;
    DWORD dwFlags;
    WORD wShowWindow;
    WORD cbReserved2;
    LPBYTE lpReserved2;
    HANDLE hStdInput;
    HANDLE hStdOutput;
    HANDLE hStdError;
};
typedef STARTUPINFOA* LPSTARTUPINFOA;

// CreateProcessA fills both handles, and each one is closed with its own CloseHandle.
struct PROCESS_INFORMATION {
    HANDLE hProcess;
    HANDLE hThread;
    DWORD dwProcessId;
    DWORD dwThreadId;
};
typedef PROCESS_INFORMATION* LPPROCESS_INFORMATION;

// commandLine is a writable LPSTR, so it needs a modifiable buffer rather than a string literal.
WIN32_API BOOL CreateProcessA(LPCSTR application, LPSTR commandLine,
                              LPSECURITY_ATTRIBUTES processAttributes,
                              LPSECURITY_ATTRIBUTES threadAttributes, BOOL inheritHandles,
                              DWORD creationFlags, LPVOID environment, LPCSTR currentDirectory,
                              LPSTARTUPINFOA startupInfo, LPPROCESS_INFORMATION information);
WIN32_API BOOL CloseHandle(HANDLE handle);
WIN32_API DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
WIN32_API BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode);
WIN32_API DWORD GetCurrentThreadId(void);
WIN32_API DWORD GetCurrentProcessId(void);

#define CreateProcess CreateProcessA
// A macro rather than a typedef, so it renames the token STARTUPINFO everywhere after this header.
#define STARTUPINFO STARTUPINFOA
