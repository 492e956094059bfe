// Page dictionaries found by their 0-based index over the page tree, depth first.
#pragma once

#include "CObjectGroupList.h"

#include <cstdint>
#include <vector>

// The page marker: a direct true in the dictionary of each page that holds screened objects.
constexpr const char* kHalftonePageMarker = "KV_HasHalfTone";

// The page dictionary of that page; a direct false object when there is none.
HostCosObj FindPageObject(HostDocView view, int32_t index);
// The same search inside one intermediate node, sharing the running page counter.
HostCosObj FindPageInKids(HostDocView view, HostCosObj node, int32_t* counter, int32_t index);
// The dictionary of the host's page of that index, the page the object paths and the content of
// that index belong to, found without walking the page tree; a direct false object outside the
// document's pages.
HostCosObj PageDictAt(HostDocument doc, int32_t index);
// The catalog's "Pages" is a dictionary whose "Kids" is an array.
bool PageTreeIsReadable(HostDocument doc);
// Each page that holds an element of an object or group, once, in order of first appearance.
std::vector<int32_t> ScreenedPagesOf(const CObjectGroupList& list);
