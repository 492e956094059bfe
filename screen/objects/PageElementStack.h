// The lists a walk over page content is inside of, kept on a stack of its own rather than one
// nested call per list: forms may chain, and marked content nest in each, to any depth. Each
// list is walked from its last element to its first (the topmost drawn first); the path names
// the element met last, and a form already on the walk's path is not entered again (the host
// gives every use of a form XObject the same content, so a form drawing itself would be
// entered without end).
#pragma once

#include "FormPath.h"
#include "ScreenModel.h"

#include <vector>

class PageElementStack {
public:
    // Starts before the last element of the content (null: nothing to walk), whose space the
    // matrix maps to page space (null: page space). The path grows and shrinks with the walk.
    PageElementStack(HostContent content, const HostFixedMatrix* matrix, ObjectPath& path);

    // The next element, its index on the path; null once every list is walked, the path then
    // as it was given.
    HostElement Next();
    // Done with the element met last: its index comes off the path.
    void Leave() { path_.pop_back(); }
    // Enters the content of the form met last, placed by the form's matrix, unless it is on the
    // walk's path already; answers whether it did (if not, call Leave).
    bool EnterForm(HostElement form);
    // Enters the list of the container or group met last; false for none (call Leave then).
    bool EnterList(HostContent list);
    // The matrix from the space of the list the element met last is in to page space; null at
    // page level.
    const HostFixedMatrix* Matrix() const;
    // The element met last is in the list the walk started with.
    bool AtTop() const { return open_.size() == 1; }

private:
    struct Level {
        HostContent content;
        int32_t next; // the element after the one to meet next
        HostFixedMatrix matrix;
        bool hasMatrix;
        bool formEntered; // the list is a form's content, on the form path
    };
    void Push(HostContent content, const HostFixedMatrix* matrix, bool form);

    ObjectPath& path_;
    FormPath forms_;
    std::vector<Level> open_;
};
