/*
 * Finds a folder's plain files by a wildcard pattern through the Win32 find API, joining the
 * folder and the pattern with a backslash.
 */
#include "FolderFiles.h"

#include <windows.h>

CString WithBackslash(const CString& folder) {
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != '\\')
        return folder + "\\";
    return folder;
}

std::vector<CString> ListFolderFiles(const CString& folder, const char* pattern) {
    std::vector<CString> names;
    // With an empty folder, the bare pattern would search the process's current directory.
    if (folder.IsEmpty())
        return names;
    WIN32_FIND_DATAA found{};
    HANDLE search = FindFirstFileA(WithBackslash(folder) + pattern, &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        // Subfolders whose names match the pattern are skipped.
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            names.emplace_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

std::vector<CString> ListParamSetFiles(const CString& folder) {
    return ListFolderFiles(folder, "*.etp");
}
