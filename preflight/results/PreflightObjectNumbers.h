// The numbers of one result's objects over the document: the k-th object (from 0) of page p is
// numbered FirstOfPage(p) + k, where FirstOfPage(p) is 1 plus the stored counts of the pages
// before p. Built once from the result's stored counts, so that numbering an object, finding
// the page of a number and the next page with objects take a binary search, not a walk over
// the pages.
#pragma once

#include "PreflightResult.h"

#include <vector>

class PreflightObjectNumbers {
public:
    // Numbers the objects of result; null numbers none.
    void Build(const PreflightResult* result);
    const PreflightResult* Result() const { return result_; }

    int FirstOfPage(int page) const;
    // The page holding object number, and the object's place on it from 0; false when no page
    // does.
    bool Locate(int number, int& page, int& position) const;
    // The nearest page from `from` onward (step 1) or backward (step -1) whose stored count is
    // above 0; -1 when there is none.
    int CountedPage(int from, int step) const;

private:
    const PreflightResult* result_ = nullptr;
    std::vector<int> pages_;  // the pages with a stored count above 0, ascending
    std::vector<int> firsts_; // the first number of each, then 1 past the last object
};
