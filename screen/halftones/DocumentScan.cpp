#include "DocumentScan.h"

#include "GuardedHostCall.h"
#include "HalftoneReader.h"
#include "HeldPageContents.h"
#include "ObjectLocators.h"
#include "PageContentGuard.h"
#include "PageElementStack.h"
#include "PdeSelectionServer.h"
#include "PluginStartup.h"
#include "ScreenDocData.h"
#include "ScreenModeRestore.h"
#include "ScreenPageObjects.h"

#include <algorithm>
#include <unordered_set>

namespace {

bool HasColorName(const std::vector<SeparationScreen>& rows, const std::string& name) {
    return std::any_of(rows.begin(), rows.end(),
                       [&](const SeparationScreen& row) { return row.strColorName == name; });
}

// The rows of the read entry for colorants the existing entry has no row for go just before
// its last row, unless every separation of the entry uses the default screen.
void MergeNewRows(ObjectGroupEntry& existing, const ObjectGroupEntry& read) {
    if (existing.bIsSpotUseDefault || existing.vecSeparations.empty())
        return;
    std::vector<SeparationScreen> added;
    for (const SeparationScreen& row : read.vecSeparations)
        if (!HasColorName(existing.vecSeparations, row.strColorName))
            added.push_back(row);
    const SeparationScreen last = existing.vecSeparations.back();
    existing.vecSeparations.pop_back();
    existing.vecSeparations.insert(existing.vecSeparations.end(), added.begin(), added.end());
    existing.vecSeparations.push_back(last);
}

// Leaves: elements that carry a graphic state of their own.
bool IsFiledLeaf(int32_t type) {
    return type == HostElementText || type == HostElementPath || type == HostElementImage ||
           type == HostElementShading || type == HostElementLeaf;
}

// Files an element that carries screens into the document's list: a new entry for a new name,
// otherwise the path joins the entry of that name with the rows of its new colorants.
void FileScreenedElement(HostDocView view, const ObjectPath& path, HostElement element) {
    ScreenDocData* data = FindScreenDocData(view);
    if (data == nullptr)
        return;
    ObjectGroupEntry read;
    ReadElementScreenInfo(view, element, &read);
    if (read.vecSeparations.empty())
        return;
    CObjectGroupList& list = *data->pObjectList;
    // A halftone that lost its name still keeps its screens, under a name of its own.
    if (read.strName.empty()) {
        if (read.bIsGroup)
            list.MakeGroupName(read.strName, 1);
        else
            list.MakeObjectName(read.strName, 1);
    }
    ObjectGroupEntry* existing = list.FindEntry(read.strName);
    if (existing == nullptr) {
        read.vecObjectPaths = {path};
        list.AddEntry(read);
        return;
    }
    // An element met twice is still one member.
    list.AddObject(read.strName, path);
    MergeNewRows(*existing, read);
}

// Walks the elements of a content from the last to the first, into forms, containers and groups,
// past a form already on the walk's path; top-level text of a page is filed only when it has
// runs.
void ScanElements(HostDocView view, HostContent content, const ObjectPath& owner, bool page) {
    ObjectPath path = owner;
    PageElementStack walk(content, nullptr, path);
    while (const HostElement element = walk.Next()) {
        const int32_t type = HostPDFEditReadGetElementType(element);
        if (type == HostElementForm) {
            if (walk.EnterForm(element))
                continue;
        } else if (type == HostElementContainer || type == HostElementGroup) {
            if (walk.EnterList(InnerContentOf(element)))
                continue;
        } else if (IsFiledLeaf(type)) {
            // An element the host cannot read is left out; the walk goes on with the next.
            GuardedHostCall(
                [&] {
                    if (!(page && walk.AtTop() && type == HostElementText &&
                          HostPDFEditReadGetTextRunCount(element) <= 0) &&
                        ElementHasScreenInfo(element)) {
                        // The element at hand is read: finding it again from its path would
                        // cost a walk from the page, through every form and container above it.
                        FileScreenedElement(view, path, element);
                    }
                },
                [](int32_t) {});
        }
        walk.Leave();
    }
}

bool IsMarkedPage(HostCosObj page, HostAtom marker) {
    if (HostCosGetTypeCode(page) != HostCosDict)
        return false;
    if (!HostCosTestDictKeyAtom(page, marker))
        return false;
    const HostCosObj value = HostCosGetDictValue(page, marker);
    return HostCosGetTypeCode(value) == HostCosBoolean && HostCosReadBoolean(value);
}

// The page's content is held until the scan ends (see ScanDocumentScreens).
void ScanPage(HostDocView view, HostDocument doc, int32_t index) {
    PageContentGuard guard;
    HostContent content = nullptr;
    // A page whose content cannot be read is left out; the other pages are still scanned.
    GuardedHostCall([&] { content = AcquireHeldPageContent(guard, doc, index); }, [](int32_t) {});
    if (content != nullptr)
        ScanElements(view, content, ObjectPath{index}, true);
}

// Drops the picks: through the selection server when one is registered, so that their
// outlines go too; records it did not take are freed here.
void ClearPicks(HostDocView view, ScreenDocData& data) {
    ClearPdeSelectionOf(view);
    for (SelectedObject* pick : *data.pSelection)
        delete pick;
    data.pSelection->clear();
}

} // namespace

void ScanContentScreens(HostDocView view, HostContent content, const ObjectPath& owner) {
    ScanElements(view, content, owner, false);
}

void ScanDocumentScreens(HostDocView view) {
    ScreenDocData* data = FindScreenDocData(view);
    if (data == nullptr)
        return;
    ClearPicks(view, *data);
    data->vecHiFiColors.clear();
    // Each element filed is read again from its path once the pages are scanned (its
    // colorants): the pages are held until the scan ends, so that each is read once, not once
    // for each of its elements.
    const HeldPageContents held;

    const HostDocument doc = HostAcroViewDocViewGetDocument(view);
    if (!PageTreeIsReadable(doc))
        return;
    // Unmarked pages are never acquired. Every marked page is recorded, also one whose screens
    // cannot be read, so that the next save takes its marker away unless screens are on it.
    std::vector<int32_t>& screened = data->vecScreenedPages;
    std::unordered_set<int32_t> recorded(screened.begin(), screened.end());
    auto record = [&](int32_t page) {
        if (recorded.insert(page).second)
            screened.push_back(page);
    };
    std::vector<int32_t> marked;
    const HostAtom marker = HostCoreAtomFromString(kHalftonePageMarker);
    // Each marked page is scanned as soon as it is found, while its dictionary is still at hand.
    for (int32_t index = 0; index < HostPDModelGetPageCount(doc); ++index) {
        bool isMarked = false;
        // A page the host cannot read on is left out from there, what was filed of it kept;
        // the other pages are still scanned.
        GuardedHostCall(
            [&] {
                isMarked = IsMarkedPage(PageDictAt(doc, index), marker);
                if (isMarked)
                    ScanPage(view, doc, index);
            },
            [](int32_t) {});
        if (isMarked)
            marked.push_back(index);
    }
    for (int32_t page : ScreenedPagesOf(*data->pObjectList))
        record(page);
    for (int32_t page : marked)
        record(page);
    // Objects whose colorants the host cannot read leave the colour mode as it was.
    GuardedHostCall([&] { RestoreColorModeOfScreens(view, *data); }, [](int32_t) {});
}
