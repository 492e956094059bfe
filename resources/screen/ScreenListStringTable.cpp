// The strings of Brevolt's screen lists, registered in the plug-in module's resource tables when
// the library is loaded.
#include <win32/Modules.h>
#include <win32/ResourceTables.h>

namespace {

// Runs at static initialisation. Registration goes to the module found from this constant's own
// address, so the table belongs to whichever module links this file.
const bool registered = [] {
    // The ids pair with the IDS_* constants of ScreenStringIds.h, for example 143 with
    // IDS_COLUMN_COLOR and 227 with IDS_INVALID_INPUT. Texts 193 to 198 carry a %d for the row
    // number. Their counterparts 228 to 233 give the same ranges without a row.
    win32::resourcesOf(win32::moduleOfAddress(&registered))
        .strings({
            {143, "Color"},
            {144, "Shape"},
            {145, "Angle"},
            {146, "Frequency"},
            {147, "Level"},
            {154, "Dot size"},
            {157, "Shadows dot size"},
            {158, "Highlights dot size"},
            {187, "Cyan"},
            {188, "Magenta"},
            {189, "Yellow"},
            {193, "Invalid input of row %d, Angle must be in the range of 0.0--180.0!"},
            {194, "Invalid input of row %d, Frequency must be Integer,and in the range of 1--600!"},
            {195, "Invalid input of row %d, Level must be Integer,and in the range of 1--35536!"},
            {196, "Invalid input of row %d, Dot size must be in the range of 4.2 --203200.0!"},
            {197, "Invalid input of row %d, Shodow dot size must be in the range of 13.9 --63.5!"},
            {198,
             "Invalid input of row %d, Highlight dot size must be in the range of 13.9 --63.5!"},
            {227, "Invalid input!"},
            {228, "Invalid input, Angle must be in the range of 0.0--180.0!"},
            {229, "Invalid input, Frequency must be Integer,and in the range of 1--600!"},
            {230, "Invalid input, Level must be Integer,and in the range of 1--35536!"},
            {231, "Invalid input, Dot size must be in the range of 4.2 --203200.0!"},
            {232, "Invalid input, Shodow dot size must be in the range of 13.9 --63.5!"},
            {233, "Invalid input, Highlight dot size must be in the range of 13.9 --63.5!"},
            {234, "Input must not be NULL!"},
            {235, "Sure to cancel?"},
        });
    return true;
}();

} // namespace
