// The way down an object path as far as it was walked: the list each level of the path's prefix
// lies in, with the matrix from that list's space to page space. A walk that meets paths sharing
// their way down (the objects of a chain of forms differ in their last positions) walks on from
// where the next path leaves the way, instead of from the page: each form and container of the
// way is passed once, not once for each object below it.
#pragma once

#include "ScreenModel.h"

#include <algorithm>
#include <vector>

class PathWay {
public:
    // Keeps the way only as far as the path's prefix (every position but its last) follows it,
    // and answers how far that is: 0 when it does not start on the path's page.
    size_t Share(const ObjectPath& path) {
        const auto prefixEnd = path.empty() ? path.end() : path.end() - 1;
        const size_t shared = static_cast<size_t>(
            std::mismatch(prefix_.begin(), prefix_.end(), path.begin(), prefixEnd).first -
            prefix_.begin());
        prefix_.resize(shared);
        lists_.resize(shared);
        matrices_.resize(shared);
        return shared;
    }
    // The way goes on through the position into the list it holds, placed by the matrix; a
    // page's content is kept with its page index.
    void Keep(int32_t position, HostContent list, const HostFixedMatrix& matrix) {
        prefix_.push_back(position);
        lists_.push_back(list);
        matrices_.push_back(matrix);
    }
    void Forget() { Share({}); }

    // How many positions the way holds; the list and the matrix at its end (it holds one at
    // least).
    size_t Length() const { return prefix_.size(); }
    HostContent List() const { return lists_.back(); }
    const HostFixedMatrix& Matrix() const { return matrices_.back(); }

private:
    ObjectPath prefix_;
    std::vector<HostContent> lists_; // lists_[i]: the list reached through prefix_[0..i]
    std::vector<HostFixedMatrix> matrices_;
};
