// Listing the plug-in's files in a folder (parameter sets, ink sets) as the file system gives
// them.
#pragma once

#include <afx.h>

#include <vector>

// The folder with a backslash at its end; an empty folder stays empty.
CString WithBackslash(const CString& folder);
// The names of the files (not folders) of the folder that match the pattern ("*.etp"), in the
// order the file system lists them; none for an empty folder.
std::vector<CString> ListFolderFiles(const CString& folder, const char* pattern);
// The parameter-set files ("*.etp") of the folder.
std::vector<CString> ListParamSetFiles(const CString& folder);
