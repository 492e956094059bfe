#include "HalftoneWriter.h"

#include "HalftoneDictionaries.h"
#include "ObjectColorants.h"
#include "ObjectLocators.h"
#include "PageContentGuard.h"
#include "PluginStartup.h"

#include <optional>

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
    if (path.size() < 2)
        return;
    const HostDocument doc = HostAcroViewDocViewGetDocument(view);
    if (path[0] < 0 || path[0] >= HostPDModelGetPageCount(doc))
        return;
    PageContentGuard held;
    const HostPage page = held.Page(HostPDModelAcquirePage(doc, path[0]));
    HostPagePDEContentCommit(page, gExtensionId);
    // Forms are objects of their own: each enclosing one is written again, outermost first.
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        const ObjectPath prefix(path.begin(), path.begin() + static_cast<ptrdiff_t>(i) + 1);
        const HostElement element = ElementAt(view, prefix);
        if (element == nullptr)
            break;
        switch (HostPDFEditReadGetElementType(element)) {
        case HostElementForm:
            HostPDFEditWriteSetFormContent(element, HostPDFEditWriteGetFormContent(element));
            break;
        case HostElementContainer:
            HostPDFEditWriteSetContainerContent(element,
                                                HostPDFEditReadGetContainerContent(element));
            break;
        case HostElementGroup:
            HostPDFEditWriteSetGroupContent(element, HostPDFEditReadGetGroupContent(element));
            break;
        default:
            break;
        }
    }
}

void ApplyScreensToObjects(HostDocView view, const std::vector<ObjectPath>& paths,
                           const ObjectGroupEntry& entry) {
    for (const ObjectPath& path : paths) {
        ApplyHalftoneToElement(view, path, entry);
        CommitElementPath(view, path);
    }
}

void ResetScreensOfObjects(HostDocView view, const std::vector<ObjectPath>& paths) {
    for (const ObjectPath& path : paths) {
        RemoveHalftoneFromElement(view, path);
        CommitElementPath(view, path);
    }
}
