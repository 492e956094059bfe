// Puts the host back into its start state between tests: configuration, offered tables,
// exception frames, fault injection, and every subsystem's state. Atoms and callbacks live for
// the whole process and are kept.
#pragma once

namespace host {

void resetHost();

} // namespace host
