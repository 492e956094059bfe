// A document's picks in the order they were added, indexed by element path and by record, so
// that asking whether an object or a record is picked costs the same however many picks there
// are. The records are the selection's: whoever empties it frees them.
#pragma once

#include "ScreenModel.h"

#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class PickSelection {
public:
    using const_iterator = std::vector<SelectedObject*>::const_iterator;

    // Appends the record; its path must not change while it is held.
    void push_back(SelectedObject* pick);
    // Takes the first record whose path equals the path out, and answers it; null when none.
    // The record is not freed.
    SelectedObject* takeFirst(const ObjectPath& path);
    // Forgets every record without freeing any.
    void clear();

    // The first record in selection order whose path equals the path; null when none.
    SelectedObject* findFirst(const ObjectPath& path) const;
    bool holds(const SelectedObject* pick) const { return records_.count(pick) != 0; }

    size_t size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }
    SelectedObject* at(size_t index) const { return order_.at(index); }
    const_iterator begin() const { return order_.begin(); }
    const_iterator end() const { return order_.end(); }

private:
    std::vector<SelectedObject*> order_;
    // The records of each path, in selection order.
    std::unordered_map<ObjectPath, std::vector<SelectedObject*>, ObjectPathHash> byPath_;
    std::unordered_multiset<const SelectedObject*> records_;
};
