// Parameter-set files ("*.etp"): INI files with the sections "TrapRules", "Geometry" and
// "SmallObjProct". A set's name is not stored in the file; it is the file's name.
#pragma once

#include "TrapParamSet.h"

#include <windows.h>

// The part of a Windows path after its last backslash (the whole path when it has none).
CString ParamSetNameFromPath(const CString& path);

// Reads every field of the file into the set and names the set after the file; keys that are
// missing or empty, and values outside what the trap settings pages accept, read as the
// built-in defaults. A path that names no file answers 0 and
// leaves the set, its name included, as it was.
int32_t ReadParamSetFile(TrapParamSet& set, const CString& path);

// Writes every field and names the set after the file. Answers 0 when any write fails (no
// folder, no write access), and then keeps the set's old name.
int32_t WriteParamSetFile(TrapParamSet& set, const CString& path);

// WriteParamSetFile for a save the operator asked for: a failure is told to the operator in
// the trap error box.
int32_t SaveParamSetFileWithReport(HWND parent, TrapParamSet& set, const CString& path);
