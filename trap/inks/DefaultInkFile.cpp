/*
 * Writes the four process inks into a new default.ink and leaves an existing file alone.
 */
#include "DefaultInkFile.h"

#include "CIni.h"
#include "TrapSettingsFolder.h"

bool WriteDefaultInkFile() {
    const CString path = GetTrapSettingsFolder() + "default.ink";
    if (GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES)
        return true;
    struct DefaultInk {
        const char* name;
        double density;
    };
    constexpr DefaultInk inks[] = {
        {"Cyan", 0.61}, {"Magenta", 0.7}, {"Yellow", 0.16}, {"Black", 1.7}};
    const CIni ini(path);
    bool written = true;
    for (const DefaultInk& ink : inks) {
        // The write comes first in the &&, so it still runs after an earlier failure; the result
        // is false if any write failed.
        written = ini.WriteDouble(ink.name, "fDensity", ink.density, 3) && written;
        written = ini.WriteUInt(ink.name, "nInkType", 0, 10) && written;
    }
    return written;
}
