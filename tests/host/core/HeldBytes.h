// The bytes the test program holds through operator new now: the program replaces the global
// operator new and delete (HeldBytes.cpp) to count them.
#pragma once

long heldBytes();
