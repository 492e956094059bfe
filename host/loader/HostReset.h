// Puts the host back into its start state between tests: configuration, offered tables,
// exception frames, fault injection, every subsystem's state and the operator's queue. Atoms and
// callbacks live for the whole process and are kept.
#pragma once

namespace host {

void resetHost();

} // namespace host
