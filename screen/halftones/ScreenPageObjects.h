// Page dictionaries found by their 0-based index over the page tree, depth first.
#pragma once

#include "CObjectGroupList.h"

#include <cstdint>
#include <functional>
#include <vector>

// The page marker: a direct true in the dictionary of each page that holds screened objects.
constexpr const char* kHalftonePageMarker = "KV_HasHalfTone";

// The page dictionary of that page; a direct false object when there is none.
HostCosObj FindPageObject(HostDocView view, int32_t index);
// The same search inside one intermediate node, sharing the running page counter.
HostCosObj FindPageInKids(HostDocView view, HostCosObj node, int32_t* counter, int32_t index);
// Hands each page dictionary to visit() in the order of the indexes FindPageObject answers for,
// in one walk of the page tree: a caller that reads each page as it is handed reads a dictionary
// the walk has just read, where a second pass over a long document finds none of them cached.
void ForEachScreenPage(HostDocView view, const std::function<void(HostCosObj page)>& visit);
// Every page dictionary of the document, found in one walk of the page tree: At(i) is what
// FindPageObject gives for i, without walking the tree from its top for each page.
class ScreenPageList {
public:
    // The walk stops at the page of index last: At() answers no page past it.
    explicit ScreenPageList(HostDocView view, int32_t last = INT32_MAX);
    HostCosObj At(int32_t index) const;

private:
    HostDocView view_;
    std::vector<HostCosObj> pages_;
};
// The catalog's "Pages" is a dictionary whose "Kids" is an array.
bool PageTreeIsReadable(HostDocument doc);
// Each page that holds an element of an object or group, once, in order of first appearance.
std::vector<int32_t> ScreenedPagesOf(const CObjectGroupList& list);
