// The bytes the test program holds through operator new now: a program linking held_bytes
// replaces the global operator new and delete (HeldBytes.cpp) to count them.
#pragma once

long heldBytes();

// The bytes a loop of rounds of `round` leaves held: measured over `rounds` rounds once
// `warmUp` rounds have filled what grows only at first (caches, maps' first nodes).
template <class Round> long bytesKeptBy(Round round, int rounds = 5000, int warmUp = 200) {
    for (int i = 0; i < warmUp; ++i)
        round();
    const long before = heldBytes();
    for (int i = 0; i < rounds; ++i)
        round();
    return heldBytes() - before;
}
