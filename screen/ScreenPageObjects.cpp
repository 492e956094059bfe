/*
 * Finds a page dictionary by its 0-based index by walking the document's page tree depth first.
 * Only nodes whose Type is the name Page are counted as pages. A single counter is shared by every
 * recursive call: FindPageObject starts it at -1 from the catalog's Pages node, and FindPageInKids
 * resumes a search with a counter the caller already holds. After each subtree the caller checks
 * whether the counter has reached the index. A false boolean made in the view's document is the
 * not-found answer everywhere.
 */
#include "ScreenPageObjects.h"

#include <algorithm>
#include <cstring>

namespace {

HostCosDocument CosDocumentOf(HostDocView view) {
    return HostPDModelGetCosDocument(HostAcroViewDocViewGetDocument(view));
}

// Every not-found answer is this boolean rather than null, so callers must test the answer's type
// code before using it as a dictionary.
HostCosObj NoPage(HostDocView view) {
    return HostCosMakeBoolean(CosDocumentOf(view), 0, 0);
}

// A missing Type, or a Type that is not a name, gives false, so that node is searched as an
// intermediate node.
bool IsPageNode(HostCosObj node) {
    const HostCosObj type = HostCosGetDictValue(node, HostCoreAtomFromString("Type"));
    return HostCosGetTypeCode(type) == HostCosName &&
           std::strcmp(HostCoreAtomToString(HostCosReadNameAtom(type)), "Page") == 0;
}

// Walks the kids of a node; answers the page when the counter reaches the index.
HostCosObj SearchKids(HostDocView view, HostCosObj node, int32_t* counter, int32_t index,
                      int depth) {
    // A node without a Kids array, such as a page met as the root, yields no page.
    const HostCosObj kids = HostCosGetDictValue(node, HostCoreAtomFromString("Kids"));
    if (HostCosGetTypeCode(kids) != HostCosArray)
        return NoPage(view);
    for (int32_t i = 0; i < HostCosGetArrayLength(kids); ++i) {
        const HostCosObj item = HostCosGetArrayItem(kids, i);
        if (HostCosGetTypeCode(item) != HostCosDict)
            continue;
        if (IsPageNode(item)) {
            // The counter is raised before the comparison, so a counter that starts at -1 becomes
            // 0 on the first page. For index 2 the third page met is answered.
            if (++*counter == index)
                return item;
            continue;
        }
        // A page tree that loops back on itself would never end: deeper than any real tree
        // is taken as damaged.
        if (depth >= 64)
            continue;
        const HostCosObj found = SearchKids(view, item, counter, index, depth + 1);
        // The counter only rises, and a match returns at once, so reaching the index here means
        // the page was found in this subtree.
        if (*counter == index)
            return found;
    }
    return NoPage(view);
}

} // namespace

HostCosObj FindPageObject(HostDocView view, int32_t index) {
    const HostCosObj root = HostCosGetRootDict(CosDocumentOf(view));
    const HostCosObj pages = HostCosGetDictValue(root, HostCoreAtomFromString("Pages"));
    if (HostCosGetTypeCode(pages) != HostCosDict)
        return NoPage(view);
    // With -1 the first page counts as index 0. An index past the last page, or a negative index,
    // never matches and gives the false object.
    int32_t counter = -1;
    return SearchKids(view, pages, &counter, index, 0);
}

HostCosObj FindPageInKids(HostDocView view, HostCosObj node, int32_t* counter, int32_t index) {
    // Depth 1 treats the node as one level under the root when applying the depth limit. The
    // caller's counter must already hold the index of the page before this node's first page.
    return SearchKids(view, node, counter, index, 1);
}

// Makes the same two checks that the search makes before it descends, without walking any further.
bool PageTreeIsReadable(HostDocument doc) {
    const HostCosObj root = HostCosGetRootDict(HostPDModelGetCosDocument(doc));
    const HostCosObj pages = HostCosGetDictValue(root, HostCoreAtomFromString("Pages"));
    return HostCosGetTypeCode(pages) == HostCosDict &&
           HostCosGetTypeCode(HostCosGetDictValue(pages, HostCoreAtomFromString("Kids"))) ==
               HostCosArray;
}

// Gives each distinct first element of the entries' object paths, in order of first appearance.
// Empty paths are skipped.
std::vector<int32_t> ScreenedPagesOf(const CObjectGroupList& list) {
    std::vector<int32_t> pages;
    for (const ObjectGroupEntry& entry : list.GetEntries())
        for (const ObjectPath& path : entry.vecObjectPaths)
            if (!path.empty() && std::find(pages.begin(), pages.end(), path[0]) == pages.end())
                pages.push_back(path[0]);
    return pages;
}
