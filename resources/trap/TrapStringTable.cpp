// Tarnwick's string table, registered in the plug-in module's resource tables when the library
// is loaded: the texts below and the built-in ones (TrapBuiltInStrings.h).
#include "TrapBuiltInStrings.h"

#include <win32/Modules.h>
#include <win32/ResourceTables.h>

namespace {

// This runs when the library loads. The variable's own address locates the module whose string
// table is filled.
const bool registered = [] {
    win32::ModuleResources& resources = win32::resourcesOf(win32::moduleOfAddress(&registered));
    // The built-in texts go in first, each under its own id, and the literal table below follows
    // them.
    for (const BuiltInString& builtIn : kTrapBuiltInStrings)
        resources.string(builtIn.id, builtIn.text);
    // Ids 139 to 158 are the menu titles, and 167 to 183 are the range messages for the settings
    // dialogs' numbers, with \r separating each message's two sentences. Ids 187 to 189 are
    // printf-style formats: 187 takes one string, 188 a string and two integers, 189 one integer.
    // 216 to 219 are the names of four kinds of mode shown as text.
    resources.strings({
        {139, "Stelvar Trap"},
        {140, "Area Tools"},
        {141, "Pointer"},
        {142, "Rectangular Zone"},
        {143, "Arrange"},
        {144, "Bring Forward"},
        {145, "Send Backward"},
        {146, "View"},
        {147, "Zones"},
        {148, "Global Trap Zones"},
        {149, "Zones Fill"},
        {150, "Traps"},
        {151, "Trap Highlights"},
        {152, "All"},
        {153, "None"},
        {154, "Ink Settings"},
        {155, "Trap Settings"},
        {156, "Trap Spotting Zones"},
        {157, "Trap Preferences"},
        {158, "About Halvorn Trap Plug in"},
        {159, "Color"},
        {160, "Density"},
        {161, "Type"},
        {162, "Page"},
        {163, "Zone"},
        {164, "Trap Rules"},
        {165, "Geometry"},
        {166, "Small Object Protection"},
        {167, "Incorrect Default Step Limit value!\rMust be an integer between 1 and 100!"},
        {169, "Incorrect Common Density Limit value!\rMust be a float between 0.001 and "
              "10.000!"},
        {170, "Incorrect Black Color Limit value!\rMust be an integer between 0 and 100!"},
        {171, "Incorrect Black Density Limit value!\rMust be a float between 0.001 and "
              "10.000!"},
        {172, "Incorrect Sliding Trap Limit value!\rMust be an integer between 0 and 100!"},
        {173, "Incorrect Default Color Scaling value!\rMust be an integer between 1 and 100!"},
        {175, "Incorrect Normal Trap Width value!\rMust be a float between 0.000 and 25.000!"},
        {176, "Incorrect Black Trap Width value!\rMust be a float between 0.000 and 50.000!"},
        {177, "Incorrect Small Text Size Limit value!\rMust be a float between 0.0 and 100.0!"},
        {178, "Incorrect Small Text Width Scaling value!\rMust be a float between 0.0 and "
              "100.0!"},
        {179, "Incorrect Thin Line Size Limit value!\rMust be a float between 0.0 and 100.0!"},
        {180, "Incorrect Thin Line Width Scaling value!\rMust be a float between 0.0 and "
              "100.0!"},
        {183, "Incorrect Ink Density value!\rMust be a float between 0.001 and 10.000!"},
        {184, "Parameter Set:"},
        {185, "Enable"},
        {186, "Disable"},
        {187, "%s (Global)"},
        {188, "%s (Zone %d-%d)"},
        {189, "%d Area Zones"},
        {190, "Global Zone Enable"},
        {191, "Global Zone Disable"},
        {192, "Open"},
        {193, "Save"},
        {194, "Revert"},
        {195, "<-------- Print Order ------"},
        {207, "View Zones"},
        {208, "View Global Trap Zones"},
        {209, "View Zones Fill"},
        {210, "View Traps"},
        {211, "View Trap Highlights"},
        {212, "View All"},
        {213, "View None"},
        {216, "Normal"},
        {217, "Transparent"},
        {218, "Opaque"},
        {219, "OpaqueIgnore"},
        {223, "Halvorn Plug-Ins"},
    });
    // Nothing reads the value; its initialiser exists only to make the registration run, and the
    // variable's address serves the module lookup above.
    return true;
}();

} // namespace
