/*
 * Keeps each document's picks in its ScreenDocData selection and publishes them through the host
 * selection server of type "PDE". AddToPdeSelection, RemoveFromPdeSelection and
 * ClearPdeSelectionOf look that server up and call its add or remove slot, which end in
 * AddedToSelection or RemovedFromSelection. Adding stores the heap pick, invalidates its device
 * box and registers DrawSelectionInView with the pick as client data. Removing invalidates,
 * unregisters and deletes. RegisterPdeSelectionServer creates the one drawing callback that all of
 * this registers and unregisters.
 */
#include "PdeSelectionServer.h"

#include "PluginStartup.h"
#include "ScreenDocData.h"
#include "ScreenPreferences.h"

HostSelectionServerRec PdeSelectionServer{};

namespace {

// One callback serves every pick; the pick passed as client data tells registrations apart.
HostCallback g_cbDrawSelection = nullptr;

HostCallback Make(auto proc) {
    return HostCoreCreateCallback(gExtensionId, HostProcOf(proc));
}

// The pick's box in device pixels. The conversions follow the view's current page, so the
// pick's own page is made current for the conversion and given back afterwards.
HostDevRect PickDeviceRect(HostPageView pageView, const SelectedObject& pick) {
    const HostDocument doc =
        HostAcroViewDocViewGetDocument(HostAcroViewPageViewGetDocView(pageView));
    // at() throws on an empty path; stored picks always have at least two steps, the page first.
    const int32_t page = pick.path.at(0);
    const bool onPage = page >= 0 && page < HostPDModelGetPageCount(doc);
    // A page outside the document is not switched to, so the conversion then uses whatever page is
    // current.
    const int32_t previous = onPage ? HostAcroViewPageViewSetPageNum(pageView, page) : -1;
    HostDevRect rect{};
    HostAcroViewPageViewRectToDevice(pageView, &pick.rcBBox, &rect);
    if (onPage)
        HostAcroViewPageViewSetPageNum(pageView, previous);
    return rect;
}

// Takes the pick's outline off the view and frees the pick.
void ForgetPick(HostPageView pageView, SelectedObject* pick) {
    // The device box is taken before the pick is freed. The drawing is unregistered before the
    // delete, so no drawing procedure is left holding a freed pick.
    const HostDevRect rect = PickDeviceRect(pageView, *pick);
    HostAcroViewPageViewInvalidateRect(pageView, &rect);
    HostAcroViewUnregisterPageViewDrawingData(g_cbDrawSelection, pick);
    delete pick;
}

bool HoldsPick(HostDocView view, const void* pick) {
    const ScreenDocData* data = FindScreenDocData(view);
    // Matches by pointer, so a pick registered for another document's view is never drawn there.
    return data != nullptr && data->pSelection &&
           data->pSelection->holds(static_cast<const SelectedObject*>(pick));
}

// Answers whether the server's slot was called.
bool CallServerSlot(HostDocView view, SelectedObject* item, bool add) {
    HostSelectionServerRec* server = HostAcroViewGetSelectionServer(GetPdeSelectionType());
    const HostCallback slot =
        server == nullptr ? nullptr : (add ? server->addItem : server->removeItem);
    if (slot == nullptr)
        return false;
    HostProcAs<HostSelectionServerItemProc>(slot)(view, 0, item, 1);
    return true;
}

} // namespace

void RegisterPdeSelectionServer() {
    // The callback is made before the record so that adding can register it. Zeroing the record
    // first leaves the slots that are not set null.
    g_cbDrawSelection = Make(DrawSelectionInView);
    PdeSelectionServer = HostSelectionServerRec{};
    PdeSelectionServer.size = HostSelectionServerRecSize;
    PdeSelectionServer.getType = Make(GetPdeSelectionType);
    PdeSelectionServer.addItem = Make(AddedToSelection);
    PdeSelectionServer.removeItem = Make(RemovedFromSelection);
    HostAcroViewRegisterSelectionServer(&PdeSelectionServer);
}

HostAtom GetPdeSelectionType() {
    return HostCoreAtomFromString("PDE");
}

int32_t AddedToSelection(HostDocView view, int32_t /*unused*/, void* item, uint16_t /*flag*/) {
    auto* pick = static_cast<SelectedObject*>(item);
    ScreenDocData* data = FindScreenDocData(view);
    if (pick == nullptr)
        return 0;
    // A pick needs the page plus at least one element position. Without a selection to own it, it
    // is freed here.
    if (data == nullptr || !data->pSelection || pick->path.size() < 2) {
        delete pick; // nobody could own it
        return 0;
    }
    // One object is picked once: a second pick of it is dropped, so that it is neither listed
    // nor outlined twice.
    if (IsObjectSelected(view, pick->path)) {
        delete pick;
        return 0;
    }
    // The pick is stored, its box invalidated so the outline gets painted, and its drawing
    // procedure registered, all with the same pointer.
    data->pSelection->push_back(pick);
    const HostPageView pageView = HostAcroViewDocViewGetPageView(view);
    const HostDevRect rect = PickDeviceRect(pageView, *pick);
    HostAcroViewPageViewInvalidateRect(pageView, &rect);
    HostAcroViewRegisterPageViewDrawing(g_cbDrawSelection, pick);
    return 0;
}

int32_t RemovedFromSelection(HostDocView view, int32_t /*unused*/, void* item, uint16_t /*flag*/) {
    ScreenDocData* data = FindScreenDocData(view);
    if (data == nullptr || !data->pSelection)
        return 0;
    PickSelection& picks = *data->pSelection;
    const HostPageView pageView = HostAcroViewDocViewGetPageView(view);
    // A null item clears the selection: every pick loses its outline and is freed before the list
    // is emptied.
    if (item == nullptr) {
        for (SelectedObject* pick : picks)
            ForgetPick(pageView, pick);
        picks.clear();
        return 0;
    }
    // The stored pick with an equal path is taken out even when it is a different object from the
    // item passed in; the item passed in is not freed.
    if (SelectedObject* pick = picks.takeFirst(static_cast<const SelectedObject*>(item)->path))
        ForgetPick(pageView, pick);
    return 0;
}

void DrawSelectionInView(HostPageView pageView, const HostDevRect* /*update*/, void* clientData) {
    // Drawing procedures run for every page view: a pick is drawn only in its own document's.
    if (!HoldsPick(HostAcroViewPageViewGetDocView(pageView), clientData))
        return;
    const auto* pick = static_cast<const SelectedObject*>(clientData);
    const int32_t page = pick->path.at(0);
    // Picks on pages outside the visible range are skipped before their rectangle is converted.
    if (page < HostAcroViewPageViewGetFirstVisiblePage(pageView) ||
        page > HostAcroViewPageViewGetLastVisiblePage(pageView))
        return;
    const HostDevRect rect = PickDeviceRect(pageView, *pick);
    DrawSelectionOutline(pageView, &rect);
}

void DrawSelectionOutline(HostPageView pageView, const HostDevRect* rect) {
    const COLORREF colour = g_HighlightPrefs.crOutLineColor;
    // Each 0-255 channel shifted left by 8 becomes a fixed fraction: 255 gives 0xFF00, just below
    // 1.0 (0x10000).
    const HostColorValue value{HostColorValueDeviceRGB,
                               {static_cast<HostFixed>(GetRValue(colour)) << 8,
                                static_cast<HostFixed>(GetGValue(colour)) << 8,
                                static_cast<HostFixed>(GetBValue(colour)) << 8, 0}};
    HostAcroViewPageViewSetColor(pageView, &value);
    // Two fixed values of 3.0: three pixels on, three off. A null pattern draws a solid line.
    static const HostFixed dash[2] = {0x30000, 0x30000};
    HostAcroViewPageViewDrawRectOutline(pageView, rect, g_HighlightPrefs.nLineWidth,
                                        g_HighlightPrefs.nLineStyle != 0 ? dash : nullptr, 2);
}

void AddToPdeSelection(HostDocView view, SelectedObject* item) {
    if (!CallServerSlot(view, item, true))
        delete item; // no selection took it
}

void RemoveFromPdeSelection(HostDocView view, SelectedObject* item) {
    // The item stays the caller's whatever the slot does.
    CallServerSlot(view, item, false);
}

void ClearPdeSelectionOf(HostDocView view) {
    // A null item reaches RemovedFromSelection, which clears every pick of the view.
    CallServerSlot(view, nullptr, false);
}
