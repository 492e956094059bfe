/*
 * Keeps prefix sums of one result's per-page counts, so that object numbers map to pages and back
 * by binary search. Build must run before any lookup; pages_ and firsts_ stay parallel, with
 * firsts_ one entry longer.
 */
#include "PreflightObjectNumbers.h"

#include <algorithm>
#include <iterator>

void PreflightObjectNumbers::Build(const PreflightResult* result) {
    result_ = result;
    pages_.clear();
    // Starting from [1], an empty or null result numbers nothing, and FirstOfPage answers 1.
    firsts_.assign(1, 1);
    if (!result)
        return;
    // The reader keeps each count and their sum within an int.
    for (const auto& [page, count] : result->pageCounts) {
        if (count <= 0)
            continue;
        pages_.push_back(page);
        firsts_.push_back(firsts_.back() + count);
    }
}

int PreflightObjectNumbers::FirstOfPage(int page) const {
    // A page without a count gets the next counted page's first number.
    const auto before = std::lower_bound(pages_.begin(), pages_.end(), page) - pages_.begin();
    return firsts_[static_cast<size_t>(before)];
}

bool PreflightObjectNumbers::Locate(int number, int& page, int& position) const {
    if (number < 1 || number >= firsts_.back())
        return false;
    // The last page whose first number is not above number.
    const auto after = std::upper_bound(firsts_.begin(), std::prev(firsts_.end()), number);
    const auto index = static_cast<size_t>(std::distance(firsts_.begin(), after) - 1);
    page = pages_[index];
    position = number - firsts_[index];
    return true;
}

int PreflightObjectNumbers::CountedPage(int from, int step) const {
    if (step > 0) {
        const auto found = std::lower_bound(pages_.begin(), pages_.end(), from);
        return found == pages_.end() ? -1 : *found;
    }
    const auto after = std::upper_bound(pages_.begin(), pages_.end(), from);
    return after == pages_.begin() ? -1 : *std::prev(after);
}
