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
    // The way now follows the path: it is kept only as far as the path's prefix (every position
    // but its last) goes the same way, and the answer is how far that is: 0 when it does not
    // start on the path's page.
    size_t Share(const ObjectPath& path) {
        const size_t prefix = path.empty() ? 0 : path.size() - 1;
        const size_t shared = std::min({along_.CommonLength(path), prefix, lists_.size()});
        lists_.resize(shared);
        matrices_.resize(shared);
        along_ = path;
        return shared;
    }
    // The way goes one position further along the path, into the list the position holds (a
    // page's content for the page index), placed by the matrix.
    void Keep(HostContent list, const HostFixedMatrix& matrix) {
        lists_.push_back(list);
        matrices_.push_back(matrix);
    }
    void Forget() { Share({}); }

    // How many positions the way holds; the list and the matrix at its end (it holds one at
    // least).
    size_t Length() const { return lists_.size(); }
    HostContent List() const { return lists_.back(); }
    const HostFixedMatrix& Matrix() const { return matrices_.back(); }

private:
    ObjectPath along_;               // the path the way follows
    std::vector<HostContent> lists_; // lists_[i]: the list reached through positions 0..i
    std::vector<HostFixedMatrix> matrices_;
};
