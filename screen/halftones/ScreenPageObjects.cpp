#include "ScreenPageObjects.h"

#include "PageContentGuard.h"

#include <unordered_set>

namespace {

HostCosDocument CosDocumentOf(HostDocView view) {
    return HostPDModelGetCosDocument(HostAcroViewDocViewGetDocument(view));
}

HostCosObj NoPage(HostCosDocument cosDoc) {
    return HostCosMakeBoolean(cosDoc, HostCosDirect, 0);
}

// The names a walk of the page tree reads, made once per walk.
struct TreeNames {
    HostAtom kids = HostCoreAtomFromString("Kids");
    HostAtom type = HostCoreAtomFromString("Type");
    HostAtom page = HostCoreAtomFromString("Page");
};

bool IsPageNode(HostCosObj node, const TreeNames& names) {
    const HostCosObj type = HostCosGetDictValue(node, names.type);
    return HostCosGetTypeCode(type) == HostCosName && HostCosReadNameAtom(type) == names.page;
}

// Walks the kids of a node depth first and hands each page to visit() in order, until visit()
// answers false; answers false then.
template <class Visit>
bool WalkKids(HostCosObj node, int depth, const TreeNames& names, Visit& visit) {
    const HostCosObj kids = HostCosGetDictValue(node, names.kids);
    if (HostCosGetTypeCode(kids) != HostCosArray)
        return true;
    const int32_t count = HostCosGetArrayLength(kids);
    for (int32_t i = 0; i < count; ++i) {
        const HostCosObj item = HostCosGetArrayItem(kids, i);
        if (HostCosGetTypeCode(item) != HostCosDict)
            continue;
        if (IsPageNode(item, names)) {
            if (!visit(item))
                return false;
            continue;
        }
        // A page tree that loops back on itself would never end: deeper than any real tree
        // is taken as damaged.
        if (depth >= 64)
            continue;
        if (!WalkKids(item, depth + 1, names, visit))
            return false;
    }
    return true;
}

HostCosObj PagesRoot(HostDocView view) {
    const HostCosObj root = HostCosGetRootDict(CosDocumentOf(view));
    return HostCosGetDictValue(root, HostCoreAtomFromString("Pages"));
}

// The page of that index under the node, the running counter shared with the caller.
HostCosObj SearchKids(HostDocView view, HostCosObj node, int32_t* counter, int32_t index,
                      int depth) {
    HostCosObj found{0, 0};
    auto visit = [&](HostCosObj page) {
        if (++*counter != index)
            return true;
        found = page;
        return false;
    };
    if (WalkKids(node, depth, TreeNames{}, visit))
        return NoPage(CosDocumentOf(view));
    return found;
}

} // namespace

HostCosObj FindPageObject(HostDocView view, int32_t index) {
    const HostCosObj pages = PagesRoot(view);
    if (HostCosGetTypeCode(pages) != HostCosDict)
        return NoPage(CosDocumentOf(view));
    int32_t counter = -1;
    return SearchKids(view, pages, &counter, index, 0);
}

HostCosObj FindPageInKids(HostDocView view, HostCosObj node, int32_t* counter, int32_t index) {
    return SearchKids(view, node, counter, index, 1);
}

HostCosObj PageDictAt(HostDocument doc, int32_t index) {
    if (index < 0 || index >= HostPDModelGetPageCount(doc))
        return NoPage(HostPDModelGetCosDocument(doc));
    // The page is given back on every way out, a raise while its dictionary is read included.
    PageContentGuard held;
    return HostPDModelGetPageDict(held.Page(HostPDModelAcquirePage(doc, index)));
}

bool PageTreeIsReadable(HostDocument doc) {
    const HostCosObj root = HostCosGetRootDict(HostPDModelGetCosDocument(doc));
    const HostCosObj pages = HostCosGetDictValue(root, HostCoreAtomFromString("Pages"));
    return HostCosGetTypeCode(pages) == HostCosDict &&
           HostCosGetTypeCode(HostCosGetDictValue(pages, HostCoreAtomFromString("Kids"))) ==
               HostCosArray;
}

std::vector<int32_t> ScreenedPagesOf(const CObjectGroupList& list) {
    std::vector<int32_t> pages;
    std::unordered_set<int32_t> seen;
    for (const ObjectGroupEntry& entry : list.GetEntries())
        for (const ObjectPath& path : entry.vecObjectPaths)
            if (!path.empty() && seen.insert(path[0]).second)
                pages.push_back(path[0]);
    return pages;
}
