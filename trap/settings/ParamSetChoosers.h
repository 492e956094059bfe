// The host's folder and file dialogs for parameter-set files. A chosen path is copied into the
// caller's buffer only when it fits; a longer one is refused with a message, never cut.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

// 1 and the chosen folder in path; 0 and path unchanged when the operator cancels or the
// path does not fit.
int32_t ChooseParamFolder(char* path, size_t size = MAX_PATH);

// The open (save false) or save (save true) dialog for files with the extension ("etp").
// 1 and the chosen file in path; 0 after a cancel, a refused path or a host error, which is
// shown in the host's alert.
int32_t ChooseParamSetFile(char* path, const char* extension, bool save, size_t size = MAX_PATH);

// Copies text with its terminator when it fits in size bytes; otherwise tells the operator
// and leaves path unchanged.
bool CopyChosenPath(const char* text, char* path, size_t size);
