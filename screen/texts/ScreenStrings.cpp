#include "ScreenStrings.h"

#include "PluginStrings.h"

namespace {

// The texts the server link cannot report without.
constexpr BuiltInString kBuiltInStrings[] = {
    {IDS_SERVER_CONNECT_FAILED,
     "Cannot connect to Stelvar server, please make sure the server is running!"},
    {IDS_SERVER_CONNECTED, "It has connected to the Stelvar server!"},
    {IDS_NOTE_CAPTION, "Note"},
};

} // namespace

CString LoadScreenString(UINT id) {
    return LoadPluginString(id, kBuiltInStrings);
}
