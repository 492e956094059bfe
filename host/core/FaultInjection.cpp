/*
 * Counts named host calls once armed and, at a chosen call number, either raises a stored code or
 * tells the caller to give its failure answer; each fault fires once and is then erased.
 */
#include "core/FaultInjection.h"

#include "core/Errors.h"

#include <string_view>

namespace host {

FaultInjector& faults() {
    static FaultInjector injector;
    return injector;
}

void FaultInjector::raiseAt(const std::string& operation, int n, int32_t code) {
    counting_ = true;
    // The target counts from the calls already made: with 3 counted, n = 2 fires on call 5. Code 0
    // becomes GeneralError because 0 marks a misanswer.
    faults_.insert({operation, {calls(operation) + n, code == 0 ? GeneralError : code}});
}

void FaultInjector::misanswerAt(const std::string& operation, int n) {
    counting_ = true;
    faults_.insert({operation, {calls(operation) + n, 0}});
}

bool FaultInjector::enter(const char* operation) {
    if (!counting_)
        return false;
    const std::string_view name(operation);
    auto counted = calls_.find(name);
    if (counted == calls_.end())
        counted = calls_.emplace(std::string(name), 0).first;
    const int count = ++counted->second;
    if (faults_.empty())
        return false;
    auto [first, last] = faults_.equal_range(name);
    for (auto it = first; it != last; ++it) {
        if (it->second.at != count)
            continue;
        const int32_t code = it->second.code;
        // The fault is erased before acting on it, since raise does not return.
        faults_.erase(it);
        if (code == 0)
            return true;
        raise(code);
    }
    return false;
}

int FaultInjector::calls(const std::string& operation) const {
    auto found = calls_.find(operation);
    return found == calls_.end() ? 0 : found->second;
}

void FaultInjector::reset() {
    calls_.clear();
    faults_.clear();
    counting_ = false;
}

} // namespace host
