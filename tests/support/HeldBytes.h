// The bytes the test program holds through operator new now: a program linking held_bytes
// replaces the global operator new and delete (HeldBytes.cpp) to count them.
#pragma once

long heldBytes();
