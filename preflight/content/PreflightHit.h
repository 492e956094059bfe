// What the hit search of the results dialog keeps: the objects found, and the frames of the
// resumable walk over a page's content tree.
#pragma once

#include "host/Host.h"

#include <deque>
#include <vector>

// An object marked with the selected result. matrices holds the one matrix from the space of
// the content holding the object to page space (all enclosing forms concatenated), or nothing
// when no form encloses it.
struct PreflightHit {
    int nPage = 0;
    HostElement element = nullptr;
    std::vector<HostFixedMatrix> matrices;
};

// The objects found on a page, in walk order. A page may mark tens of thousands of objects: a
// deque grows by blocks, without the spare half and the copy of a vector that doubles.
using PreflightHits = std::deque<PreflightHit>;

// One level of the walk: a content list, where the walk goes on in it, and the matrix of that
// content to page space (none at page level). The list's length is not asked for: the host then
// reads a list only as far as the walk goes.
struct PreflightWalkFrame {
    HostContent content = nullptr;
    int nNext = 0;
    std::vector<HostFixedMatrix> matrices;
};

struct PreflightPageWalk {
    HostContent content = nullptr;
    int nNext = 0;
};

// True when the container is tagged "HVPF" and its property dictionary lists the check under
// the category. Reports a host error and items that are no integers in the host's alert.
bool MatchHitContainer(HostElement container, int category, int check);
