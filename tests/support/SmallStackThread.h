// Runs a piece of a test on a thread of its own with a stack of a given size: the stack a
// Windows thread has by default is far smaller than that of a Linux main thread, and a walk that
// nests one call per level of the content overflows it where the main thread would not notice.
#pragma once

#include <pthread.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <stdexcept>

// The default stack of a Windows thread.
inline constexpr size_t kWindowsThreadStack = 1024 * 1024;

// Calls body on a new thread whose stack is `stackBytes` long and waits for it; an exception the
// body throws is thrown again here. gtest's assertions inside the body report as usual.
inline void runWithStack(size_t stackBytes, const std::function<void()>& body) {
    struct Call {
        const std::function<void()>* body;
        std::exception_ptr thrown;
    } call{&body, nullptr};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, stackBytes);
    pthread_t thread;
    const int made = pthread_create(
        &thread, &attributes,
        [](void* data) -> void* {
            Call& c = *static_cast<Call*>(data);
            try {
                (*c.body)();
            } catch (...) {
                c.thrown = std::current_exception();
            }
            return nullptr;
        },
        &call);
    pthread_attr_destroy(&attributes);
    if (made != 0)
        throw std::runtime_error("cannot start a thread with a small stack");
    pthread_join(thread, nullptr);
    if (call.thrown)
        std::rethrow_exception(call.thrown);
}
