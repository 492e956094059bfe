/*
 * Computes the enabled and marked states the host asks for on each menu item and toolbar button.
 * Most of these states start from the active view and the host's check of its current page. The
 * pick-based states also need the view's document data with a non-empty selection. The tool states
 * compare the active tool's type atom with the atoms interned at start-up.
 */
#include "ScreenCommandStates.h"

#include "ScreenAtoms.h"
#include "ScreenDocData.h"

namespace {

// The host's page check of the view's current page; a document without pages passes.
bool CurrentPagePasses(HostDocView view) {
    const HostPage page = HostAcroViewPageViewGetPage(HostAcroViewDocViewGetPageView(view));
    // A check result of 0 means the page passes; a view that has no page passes as well.
    return page == nullptr || HostPDModelPageCheck(page, 1) == 0;
}

// The active view's data when something is picked in it and its page passes.
ScreenDocData* ActiveDataWithPicks() {
    const HostDocView view = HostAcroViewGetActiveDocView();
    if (view == nullptr || !CurrentPagePasses(view))
        return nullptr;
    ScreenDocData* data = FindScreenDocData(view);
    // The selection pointer is tested before it is dereferenced for emptiness.
    if (data == nullptr || !data->pSelection || data->pSelection->empty())
        return nullptr;
    return data;
}

bool ActiveToolIs(HostAtom type) {
    HostToolRec* tool = HostAcroViewGetActiveTool();
    // A tool without a type procedure cannot be matched, so it counts as neither of the two tools.
    if (tool == nullptr || tool->getType == nullptr)
        return false;
    return HostProcAs<HostToolGetTypeProc>(tool->getType)(tool) == type;
}

} // namespace

HostBool ScreenDocEditable(void* clientData) {
    const HostDocView view = HostAcroViewGetActiveDocView();
    if (view == nullptr || !CurrentPagePasses(view))
        return 0;
    // The client data carries a number, not a pointer. For example, 8 enables the command only
    // when the document's permissions have that bit set.
    const auto mask = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(clientData));
    return mask == 0 ||
           (HostPDModelGetDocPermissions(HostAcroViewDocViewGetDocument(view)) & mask) != 0;
}

HostBool ScreenPageCommandEnabled(void* /*clientData*/) {
    const HostDocView view = HostAcroViewGetActiveDocView();
    return view != nullptr && CurrentPagePasses(view);
}

HostBool ScreenAboutEnabled(void* /*clientData*/) {
    const HostDocView view = HostAcroViewGetActiveDocView();
    return view == nullptr || CurrentPagePasses(view);
}

HostBool SelectionCommandEnabled(void* /*clientData*/) {
    return ActiveDataWithPicks() != nullptr;
}

HostBool AddToGroupEnabled(void* /*clientData*/) {
    const ScreenDocData* data = ActiveDataWithPicks();
    if (data == nullptr)
        return 0;
    // A single group entry anywhere in the list is enough; the group's members are not looked at.
    for (const ObjectGroupEntry& entry : data->pObjectList->GetEntries())
        if (entry.bIsGroup)
            return 1;
    return 0;
}

HostBool ScreenToolbarShown(void* /*clientData*/) {
    return HostAcroViewToolBarGetButtonCount(HostAcroViewGetToolBarByName(kScreenToolbarName)) > 0;
}

HostBool ScreenToolbarHidden(void* clientData) {
    // As the exact negation, the view and hide items trade their enabled and marked states on one
    // test.
    return !ScreenToolbarShown(clientData);
}

HostBool ScreenPointerToolActive(void* /*clientData*/) {
    return ActiveToolIs(g_ScreenAtoms.pointerTool);
}

HostBool ScreenRectToolActive(void* /*clientData*/) {
    return ActiveToolIs(g_ScreenAtoms.rectZoneTool);
}
