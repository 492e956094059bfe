// The forms a walk over page content is inside of. The host gives every use of one form XObject
// the same content, so a form that draws itself, directly or through other forms, meets its own
// content again on the path: walks that descend into forms skip it there, which draws each form
// once on a path instead of descending without end.
#pragma once

#include "host/Host.h"

#include <unordered_set>
#include <vector>

class FormPath {
public:
    // Found in constant time: a chain of forms may be thousands long.
    bool Holds(HostContent content) const { return onPath_.count(content) != 0; }
    // Enters the form's content unless it is on the path already; answers whether it did.
    bool Enter(HostContent content) {
        if (content == nullptr || !onPath_.insert(content).second)
            return false;
        contents_.push_back(content);
        return true;
    }
    void Leave() {
        onPath_.erase(contents_.back());
        contents_.pop_back();
    }

private:
    std::vector<HostContent> contents_; // innermost last
    std::unordered_set<HostContent> onPath_;
};

// A form's content entered for the life of the step, when it was not on the path yet.
class FormPathStep {
public:
    FormPathStep(FormPath& path, HostContent content)
        : path_(path), entered_(path.Enter(content)) {}
    ~FormPathStep() {
        if (entered_)
            path_.Leave();
    }
    FormPathStep(const FormPathStep&) = delete;
    FormPathStep& operator=(const FormPathStep&) = delete;

    bool Entered() const { return entered_; }

private:
    FormPath& path_;
    bool entered_;
};
