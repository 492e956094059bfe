/*
 * Keeps three views of the same picks in step: order_ for iteration, byPath_ for lookup by path
 * and records_ for membership; push_back and takeFirst each update all three.
 */
#include "PickSelection.h"

#include <algorithm>

void PickSelection::push_back(SelectedObject* pick) {
    order_.push_back(pick);
    byPath_[pick->path].push_back(pick);
    records_.insert(pick);
}

SelectedObject* PickSelection::takeFirst(const ObjectPath& path) {
    auto found = byPath_.find(path);
    if (found == byPath_.end())
        return nullptr;
    SelectedObject* pick = found->second.front();
    found->second.erase(found->second.begin());
    if (found->second.empty())
        byPath_.erase(found);
    // Only one instance leaves the multiset, so a record pushed twice is still held after one
    // take.
    records_.erase(records_.find(pick));
    // The first record of the path comes before any other entry of the same record.
    order_.erase(std::find(order_.begin(), order_.end(), pick));
    return pick;
}

void PickSelection::clear() {
    order_.clear();
    byPath_.clear();
    records_.clear();
}

SelectedObject* PickSelection::findFirst(const ObjectPath& path) const {
    auto found = byPath_.find(path);
    return found == byPath_.end() ? nullptr : found->second.front();
}
