// Bounds a call that could wait for ever (opening a pipe nobody writes into): the alarm, whose
// handler is installed without SA_RESTART, interrupts the wait after the given seconds, and
// rang() tells that it had to. The bound is no timing of the call: a call that does not wait
// answers long before it.
#pragma once

#include <csignal>
#include <unistd.h>

class WaitBound {
public:
    explicit WaitBound(unsigned seconds) {
        struct sigaction ring {};
        ring.sa_handler = [](int) { rang_ = 1; };
        ::sigaction(SIGALRM, &ring, &previous_);
        rang_ = 0;
        ::alarm(seconds);
    }
    ~WaitBound() {
        ::alarm(0);
        ::sigaction(SIGALRM, &previous_, nullptr);
    }
    WaitBound(const WaitBound&) = delete;
    WaitBound& operator=(const WaitBound&) = delete;

    bool rang() const { return rang_ != 0; }

private:
    static inline volatile std::sig_atomic_t rang_ = 0;
    struct sigaction previous_ {};
};
