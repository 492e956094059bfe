// Virtual memory: reserving, committing, decommitting and releasing page-aligned blocks.
#pragma once

#include "win32/CxxApi.h"
#include "win32/WinTypes.h"

#include <cstddef>

typedef size_t SIZE_T;

#define MEM_COMMIT 0x00001000
#define MEM_RESERVE 0x00002000
#define MEM_DECOMMIT 0x00004000
#define MEM_RELEASE 0x00008000
#define MEM_TOP_DOWN 0x00100000

#define PAGE_NOACCESS 0x01
#define PAGE_READONLY 0x02
#define PAGE_READWRITE 0x04

WIN32_API LPVOID VirtualAlloc(LPVOID address, SIZE_T size, DWORD type, DWORD protect);
WIN32_API BOOL VirtualFree(LPVOID address, SIZE_T size, DWORD type);

namespace win32 {
// Makes the nth VirtualAlloc call from now (1 = the next) answer NULL; 0 turns it off.
WIN32_CXX_API void failVirtualAllocCall(unsigned n);
// Reservations not yet released, to see leaks.
WIN32_CXX_API size_t liveVirtualBlocks();
} // namespace win32
