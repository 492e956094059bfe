// Page contents held for one operator step. Before a page's first change the host reads its
// content afresh each time it is acquired after being given back, so a step that finds
// thousands of elements one by one would read the page thousands of times. While one of these
// lives, the locators keep each page content they acquire until the outermost one ends; the
// same elements are found, each page is read once.
#pragma once

#include "host/Host.h"

class HeldPageContents {
public:
    HeldPageContents();
    ~HeldPageContents();
    HeldPageContents(const HeldPageContents&) = delete;
    HeldPageContents& operator=(const HeldPageContents&) = delete;
};

// The content of the page of the document, acquired, and held when a HeldPageContents lives;
// null when the page cannot be acquired. With no holder alive, guard takes what was acquired.
class PageContentGuard;
HostContent AcquireHeldPageContent(PageContentGuard& guard, HostDocument doc, int32_t page);

// The way down the held contents of the document walked last, kept with them until the
// outermost holder ends (and started afresh for another document); null while no holder lives.
class PathWay;
PathWay* HeldPathWay(HostDocument doc);
