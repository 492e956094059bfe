// Fault injection for tests: "the n-th call of operation X raises code C", or answers wrongly
// where an operation documents a failure answer instead of a raise. Calls are counted only once
// a test arms the injector (a fault, or countCalls()): every host call enters it, and counting
// each by its name would cost a host that no test drives a large part of its time.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace host {

class FaultInjector {
public:
    // The n-th call (1-based, counted from now) of the operation raises the code. Arms counting.
    void raiseAt(const std::string& operation, int n, int32_t code);
    // The n-th call of the operation gives its documented failure answer. Arms counting.
    void misanswerAt(const std::string& operation, int n);
    // Counts every call from now on, until reset().
    void countCalls() { counting_ = true; }

    // Called on entry of every host operation that can fail: once armed, counts the call and
    // raises when a raise is armed for it. Answers true when the call must give its failure
    // answer.
    bool enter(const char* operation);

    // The calls of the operation counted since counting was armed.
    int calls(const std::string& operation) const;
    // Forgets the counts and the faults, and stops counting.
    void reset();

private:
    struct Fault {
        int at;
        int32_t code; // 0: misanswer
    };
    // Looked up by the operation's name as it is, so that counting a call allocates nothing.
    std::map<std::string, int, std::less<>> calls_;
    std::multimap<std::string, Fault, std::less<>> faults_;
    bool counting_ = false;
};

FaultInjector& faults();

} // namespace host
