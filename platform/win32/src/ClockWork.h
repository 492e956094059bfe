// What the message queue and the modal loops ask of the clock.
#pragma once

namespace win32 {

// Runs scheduled work whose time has come.
void runDueClockWork();
// Brings the clock to the next timer's due time (at once when virtual, by waiting when real);
// false when no timer is set.
bool waitForNextTimer();
void resetClock();
void resetMessageQueue();

} // namespace win32
