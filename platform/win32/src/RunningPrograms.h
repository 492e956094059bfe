// What the virtual clock asks of the programs the stand-in started: a real program runs in real
// time, so virtual time must not run ahead of it.
#pragma once

#include <cstdint>

namespace win32 {

// Waits in real time until every program started and still running has ended, for at most
// realMs; answers at once when none runs. Fakes never run on their own, so they are not waited
// for.
void waitForRunningPrograms(uint64_t realMs);
// Programs started before are no longer waited for (they keep running).
void forgetRunningPrograms();

} // namespace win32
