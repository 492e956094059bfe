#include "ParamSetFile.h"

#include "CIni.h"
#include "ParamSetFields.h"
#include "ShowTrapError.h"
#include "TrapIniValues.h"

namespace {

bool IsExistingFile(const CString& path) {
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

} // namespace

CString ParamSetNameFromPath(const CString& path) {
    const int slash = path.ReverseFind('\\');
    return slash < 0 ? path : path.Mid(slash + 1);
}

int32_t ReadParamSetFile(TrapParamSet& set, const CString& path) {
    // A missing file must not turn the set into the defaults under the missing file's name.
    if (!IsExistingFile(path))
        return 0;
    const CIni ini(path);
    // A fresh set holds the built-in defaults, so each field falls back to its own value.
    TrapParamSet read;
    // A value outside what the trap settings pages accept (damaged, hand-edited or from
    // another program) takes its default, as a missing key does.
    VisitParamSetFields(read, [&](const char* section, const char* key, auto& field, auto range) {
        ReadIniValue(ini, section, key, field, field, range);
    });
    read.strName = ParamSetNameFromPath(path);
    CopyTrapParamSet(set, read);
    return 1;
}

int32_t WriteParamSetFile(TrapParamSet& set, const CString& path) {
    const CIni ini(path);
    bool written = true;
    VisitParamSetFields(set, [&](const char* section, const char* key, auto& field, auto) {
        written = WriteIniValue(ini, section, key, field) != 0 && written;
    });
    if (!written)
        return 0;
    set.strName = ParamSetNameFromPath(path);
    return 1;
}

int32_t SaveParamSetFileWithReport(HWND parent, TrapParamSet& set, const CString& path) {
    if (WriteParamSetFile(set, path))
        return 1;
    CString text;
    text.Format("The trap parameter set could not be saved to\r%s", static_cast<LPCTSTR>(path));
    ShowTrapErrorText(parent, text);
    return 0;
}
