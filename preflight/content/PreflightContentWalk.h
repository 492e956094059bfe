// The walk over one page's content tree for the objects marked with one check: depth first, in
// content order, into containers and forms (past a form already on the walk's path), resumable
// between operator actions. It holds the page and the page's content while it walks them.
#pragma once

#include "PageContentGuard.h"
#include "PreflightHit.h"

#include "host/Host.h"

#include <deque>
#include <unordered_set>
#include <vector>

class PreflightContentWalk {
public:
    // Takes the page and its content from the document and starts at the page's first object;
    // false when the page gives no content.
    bool Acquire(HostDocument doc, int page);
    // Gives back the content and the page; a release the host refuses is reported in the host's
    // alert, once, and the walk holds nothing afterwards either way.
    void Release();
    // True while the walk holds a page's content.
    bool Holds() const { return pageWalk.content != nullptr; }
    // Back to the first object of the page held.
    void Reset();
    // The next object marked with the check under the category after the walk's position, in
    // document order, as a hit on `page`; false at the end of the page or without a page.
    bool Next(int category, int check, int page, PreflightHit& hit);

private:
    // The page and its content; a walk that goes away still holding them gives them back.
    PageContentGuard held;
    PreflightPageWalk pageWalk;
    std::deque<PreflightWalkFrame> walkStack;
    // The contents of walkStack's frames, found in constant time: a chain of forms may be
    // thousands long.
    std::unordered_multiset<HostContent> onStack;
    void Push(PreflightWalkFrame frame);
    void Pop();
    // Steps into the form unless its content is on the walk's path already.
    void EnterForm(HostElement form, const std::vector<HostFixedMatrix>& matrices);
};

// Everything a search holds: its walk, where it is, the objects found and outlined.
struct PreflightWalkState {
    PreflightContentWalk walk;
    PreflightHits hits;
    std::vector<PreflightHit> drawnHits;
    int nPage = 0;
    int nHit = -1;
};
