// Windows hooks, most recent first; a hook may remove itself while it runs.
#include "Hooks.h"

#include "win32/HookLog.h"

#include <algorithm>
#include <vector>

using namespace win32;

namespace {

// One installed hook. Entries unhooked while a hook call is running stay in the vector, flagged,
// until the outermost call returns.
struct Hook {
    HHOOK handle;
    int idHook;
    HOOKPROC proc;
    DWORD threadId; // 0: every thread
    // Set by UnhookWindowsHookEx. A flagged entry is skipped by callFrom and not counted by
    // installedHookCount. dropRemoved erases it once no call is running.
    bool removed;
};

std::vector<Hook> hooks; // most recent first
std::vector<HookEvent> events;
// Handle value for the next SetWindowsHookExA. It grows by 2 each time and resetHooks leaves it
// alone, so handles given out after a reset differ from earlier ones.
uintptr_t nextHook = 0x4010;
int running = 0; // hook calls under way: removed entries stay until they return

// Erasing only when running is 0 keeps the positions of the entries in use while hooks are nested
// inside each other.
void dropRemoved() {
    if (running == 0)
        hooks.erase(
            std::remove_if(hooks.begin(), hooks.end(), [](const Hook& h) { return h.removed; }),
            hooks.end());
}

// A hook installed for one thread sees only that thread's events.
bool seesThisThread(const Hook& hook) {
    return hook.threadId == 0 || hook.threadId == GetCurrentThreadId();
}

// Runs only the first live hook of idHook, from start onwards, that sees this thread, and returns
// its result. Later hooks run only if that hook passes the call on through CallNextHookEx. Returns
// 0 when nothing matches.
LRESULT callFrom(size_t start, int idHook, int code, WPARAM wParam, LPARAM lParam) {
    for (size_t i = start; i < hooks.size(); ++i) {
        if (hooks[i].removed || hooks[i].idHook != idHook || !seesThisThread(hooks[i]))
            continue;
        ++running;
        // The guard's destructor runs when proc returns or throws. Either way the count drops and
        // any pending removals are made.
        struct Leave {
            ~Leave() {
                --running;
                dropRemoved();
            }
        } leave;
        return hooks[i].proc(code, wParam, lParam);
    }
    return 0;
}

} // namespace

namespace win32 {

// Starts at index 0, so the most recently installed matching hook runs first.
LRESULT callHooks(int idHook, int code, WPARAM wParam, LPARAM lParam) {
    return callFrom(0, idHook, code, wParam, lParam);
}

void resetHooks() {
    hooks.clear();
    events.clear();
}

const std::vector<HookEvent>& hookLog() {
    return events;
}

size_t installedHookCount(int idHook) {
    return static_cast<size_t>(std::count_if(hooks.begin(), hooks.end(), [&](const Hook& h) {
        return !h.removed && h.idHook == idHook;
    }));
}

} // namespace win32

HHOOK SetWindowsHookExA(int idHook, HOOKPROC proc, HINSTANCE module, DWORD threadId) {
    if (idHook != WH_CBT) {
        SetLastError(ERROR_INVALID_HOOK_FILTER);
        return nullptr;
    }
    if (!proc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    HHOOK handle = reinterpret_cast<HHOOK>(nextHook);
    nextHook += 2;
    // Inserted at the front so it runs before earlier hooks. module is only logged, not kept with
    // the hook.
    hooks.insert(hooks.begin(), Hook{handle, idHook, proc, threadId, false});
    events.push_back({HookEvent::Installed, handle, idHook, module, threadId});
    return handle;
}

BOOL UnhookWindowsHookEx(HHOOK handle) {
    // Removed entries are skipped, so unhooking the same handle twice fails the second time with
    // ERROR_INVALID_HOOK_HANDLE.
    auto it = std::find_if(hooks.begin(), hooks.end(),
                           [&](const Hook& h) { return h.handle == handle && !h.removed; });
    if (it == hooks.end()) {
        SetLastError(ERROR_INVALID_HOOK_HANDLE);
        return FALSE;
    }
    it->removed = true;
    events.push_back({HookEvent::Removed, handle, it->idHook, nullptr, it->threadId});
    dropRemoved();
    return TRUE;
}

LRESULT CallNextHookEx(HHOOK handle, int code, WPARAM wParam, LPARAM lParam) {
    // This search also matches a removed entry, so a hook that unhooked itself can still pass the
    // call on to the hooks installed before it.
    auto it =
        std::find_if(hooks.begin(), hooks.end(), [&](const Hook& h) { return h.handle == handle; });
    if (it == hooks.end())
        return 0;
    // Continues from the entry after the caller's, with the caller's hook kind. An unknown handle
    // yields 0.
    return callFrom(static_cast<size_t>(it - hooks.begin()) + 1, it->idHook, code, wParam, lParam);
}
