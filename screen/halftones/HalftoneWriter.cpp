#include "HalftoneWriter.h"

#include "HalftoneDictionaries.h"
#include "ObjectColorants.h"
#include "ObjectLocators.h"
#include "PageContentGuard.h"
#include "PathWay.h"
#include "PluginStartup.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr uint32_t kTextRunStateFlags = 0x800;

HostAtom HalftoneKey() {
    return HostCoreAtomFromString("HT");
}

// The halftone to set under "HT", or none to remove the key.
using HalftoneChange = std::optional<HostCosObj>;

// A copy of the state's ExtGState dictionary changed by the halftone, made into a new ExtGState
// and set into the record; false when the copy or the new ExtGState could not be made.
bool ChangeExtGState(HostCosDocument store, HostGraphicState& state, const HalftoneChange& ht,
                     HostExtGState* made) {
    HostExtGState source = state.extGState;
    HostExtGState empty = nullptr;
    if (source == nullptr)
        source = empty = HostPDFEditWriteMakeEmptyExtGState(store);
    const HostCosObj copy = HostCosCopyObject(HostPDFEditReadGetExtGStateCosObj(source), store, 1);
    if (empty != nullptr)
        HostPDFEditReadReleaseObject(empty);
    if (HostCosGetTypeCode(copy) != HostCosDict)
        return false;
    if (ht)
        HostCosPutDictValue(copy, HalftoneKey(), *ht);
    else
        HostCosRemoveDictKey(copy, HalftoneKey());
    *made = HostPDFEditWriteMakeExtGState(store, copy);
    if (*made == nullptr)
        return false;
    state.extGState = *made;
    return true;
}

// Sets the changed ExtGState into the element, or into each run of a text element.
void ChangeElementHalftone(HostCosDocument store, HostElement element, const HalftoneChange& ht) {
    if (HostPDFEditReadGetElementType(element) != HostElementText) {
        HostGraphicState state{};
        HostPDFEditReadGetGraphicState(element, &state, HostGraphicStateSize);
        HostExtGState made = nullptr;
        if (!ChangeExtGState(store, state, ht, &made))
            return;
        HostPDFEditWriteSetGraphicState(element, &state, HostGraphicStateSize);
        HostPDFEditReadReleaseObject(made);
        return;
    }
    for (int32_t run = 0; run < HostPDFEditReadGetTextRunCount(element); ++run) {
        HostGraphicState state{};
        HostPDFEditReadGetTextRunGraphicState(element, 1, run, &state, HostGraphicStateSize);
        HostExtGState made = nullptr;
        if (!ChangeExtGState(store, state, ht, &made))
            continue;
        state.flags = kTextRunStateFlags;
        HostPDFEditWriteSetTextRunGraphicState(element, run, &state, HostGraphicStateSize);
        HostPDFEditReadReleaseObject(made);
    }
}

HostCosDocument StoreOf(HostDocView view) {
    const HostPage page = HostAcroViewPageViewGetPage(HostAcroViewDocViewGetPageView(view));
    return HostPDModelGetCosDocument(HostPDModelGetPageDocument(page));
}

HostElement ElementAt(HostDocView view, const ObjectPath& path) {
    int32_t level = 1;
    return LocatePageElement(view, path, &level, nullptr);
}

// Writes the page of the paths (all on one page, each at least two long) back once, then the
// content of every form, container and group that encloses one of their elements, once each,
// outermost first. A path is walked on from where it leaves the path before it: a path may run
// through thousands of forms and containers, and the paths of a group share their way down.
void CommitPagePaths(HostDocView view, const std::vector<const ObjectPath*>& paths) {
    const HostDocument doc = HostAcroViewDocViewGetDocument(view);
    const int32_t index = paths.front()->at(0);
    if (index < 0 || index >= HostPDModelGetPageCount(doc))
        return;
    PageContentGuard held;
    const HostPage page = held.Page(HostPDModelAcquirePage(doc, index));
    HostPagePDEContentCommit(page, gExtensionId);
    const HostContent pageContent =
        held.Content(page, HostPagePDEContentAcquire(page, gExtensionId));
    // Forms are objects of their own: each enclosing one is written again, once.
    std::unordered_set<HostElement> written;
    PathWay way;
    const HostFixedMatrix unused{};
    for (const ObjectPath* path : paths) {
        if (way.Share(*path) == 0)
            way.Keep(pageContent, unused);
        for (size_t i = way.Length(); i + 1 < path->size(); ++i) {
            const HostContent content = way.List();
            const int32_t at = (*path)[i];
            if (content == nullptr || at < 0 || at >= HostPDFEditReadGetElementCount(content))
                break;
            const HostElement element = HostPDFEditReadGetElement(content, at);
            way.Keep(InnerContentOf(element), unused);
            if (!written.insert(element).second)
                continue;
            switch (HostPDFEditReadGetElementType(element)) {
            case HostElementForm:
                HostPDFEditWriteSetFormContent(element, way.List());
                break;
            case HostElementContainer:
                HostPDFEditWriteSetContainerContent(element, way.List());
                break;
            case HostElementGroup:
                HostPDFEditWriteSetGroupContent(element, way.List());
                break;
            default:
                break;
            }
        }
    }
}

// Changes the element of each path, page by page in the order the pages first appear, each
// page's paths in their order, and commits each page once after its last change: a group of
// many objects on one page writes the page once.
template <class Change>
void ChangePageByPage(HostDocView view, const std::vector<ObjectPath>& paths, Change change) {
    std::vector<std::vector<const ObjectPath*>> pages;
    std::unordered_map<int32_t, size_t> slotOfPage;
    for (const ObjectPath& path : paths) {
        if (path.size() < 2)
            continue;
        auto [slot, added] = slotOfPage.emplace(path[0], pages.size());
        if (added)
            pages.emplace_back();
        pages[slot->second].push_back(&path);
    }
    for (const std::vector<const ObjectPath*>& page : pages) {
        for (const ObjectPath* path : page)
            change(*path);
        CommitPagePaths(view, page);
    }
}

} // namespace

void ApplyHalftoneToElement(HostDocView view, const ObjectPath& path,
                            const ObjectGroupEntry& entry) {
    const HostCosDocument store = StoreOf(view);
    const HostElement element = ElementAt(view, path);
    if (element == nullptr)
        return;
    const HostCosObj halftone = HostCosMakeDict(store, HostCosIndirect, 3);
    if (HostCosGetTypeCode(halftone) != HostCosDict)
        return;
    HostCosPutDictValue(halftone, HostCoreAtomFromString(kHalftoneTypeKey),
                        HostCosMakeInteger(store, HostCosDirect, 5));
    // The last row is the default screen, written as "Default" below.
    for (size_t i = 0; i + 1 < entry.vecSeparations.size(); ++i) {
        const SeparationScreen& row = entry.vecSeparations[i];
        // A colorant named like a key of the Type 5 dictionary itself would overwrite it: it
        // is screened by "Default", as every colorant without a key of its own is.
        const std::string key = HalftoneColorantKey(row.strColorName);
        if (key == kHalftoneTypeKey || key == kDefaultColorName)
            continue;
        if (!ObjectUsesColorant(view, row.strColorName, path))
            continue;
        const HostCosObj colorant = HostCosMakeDict(store, HostCosIndirect, 3);
        WriteColorantHalftone(store, row, colorant);
        HostCosPutDictValueByName(halftone, HostCosMakeName(store, HostCosDirect, key.c_str()),
                                  colorant);
    }
    const HostCosObj fallback = HostCosMakeDict(store, HostCosIndirect, 3);
    WriteDefaultHalftone(store, fallback, entry);
    HostCosPutDictValue(halftone, HostCoreAtomFromString(kDefaultColorName), fallback);
    ChangeElementHalftone(store, element, halftone);
}

void RemoveHalftoneFromElement(HostDocView view, const ObjectPath& path) {
    const HostCosDocument store = StoreOf(view);
    if (const HostElement element = ElementAt(view, path))
        ChangeElementHalftone(store, element, std::nullopt);
}

void CommitElementPath(HostDocView view, const ObjectPath& path) {
    if (path.size() >= 2)
        CommitPagePaths(view, {&path});
}

void ApplyScreensToObjects(HostDocView view, const std::vector<ObjectPath>& paths,
                           const ObjectGroupEntry& entry) {
    ChangePageByPage(view, paths,
                     [&](const ObjectPath& path) { ApplyHalftoneToElement(view, path, entry); });
}

void ResetScreensOfObjects(HostDocView view, const std::vector<ObjectPath>& paths) {
    ChangePageByPage(view, paths,
                     [&](const ObjectPath& path) { RemoveHalftoneFromElement(view, path); });
}
