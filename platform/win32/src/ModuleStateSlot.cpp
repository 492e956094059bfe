/*
 * Holds one process-wide module-state pointer and counts guard entries and exits.
 * exchangeModuleState returns the previous pointer so it can be put back, and resetModuleStateSlot
 * clears both the pointer and the counts.
 */
#include "win32/ModuleStateSlot.h"

namespace win32 {
namespace {

void* current = nullptr;
ModuleStateGuardCounts counts;

} // namespace

void* currentModuleState() {
    return current;
}

void* exchangeModuleState(void* state) {
    void* previous = current;
    current = state;
    return previous;
}

ModuleStateGuardCounts moduleStateGuardCounts() {
    return counts;
}

void noteModuleStateGuard(bool entering) {
    ++(entering ? counts.entered : counts.left);
}

void resetModuleStateSlot() {
    current = nullptr;
    counts = {};
}

} // namespace win32
