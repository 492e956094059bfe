// The Pointer tool: click and marquee selection, moving the selected zones, resizing by grab
// handles, and a double click that opens the trap settings of a zone.
#include "TrapCursors.h"
#include "TrapDocContext.h"
#include "TrapRefresh.h"
#include "TrapTools.h"
#include "TrapZoneDialogs.h"
#include "TrapZoneEdits.h"
#include "ZoneDialogInterfaces.h"
#include "ZoneHitTests.h"

namespace {

// The modifier-key bit that adds zones to the selection instead of replacing it.
constexpr uint32_t AddToSelectionKey = 1;

// The selection changes first and the view is redrawn at once; then the settings and spotting
// dialogs follow the new selection. A non-zero add keeps the zones that are already selected.
void SelectAndRefresh(HostPageView view, const TrapDocContext& context, uint16_t page,
                      uint16_t zone, uint16_t add) {
    context.zones->SelectZone(page, zone, add);
    InvalidatePageView(view);
    RefreshZoneDialogs(context.zones, context.sets);
}

// A click without a zone under it: a marquee selects, an empty one clears the selection.
void ClickOnEmptyGround(HostPageView view, const TrapDocContext& context, int32_t x, int32_t y,
                        uint16_t add) {
    HostDevRect dragged{};
    // The drag runs while the button is held. A click without movement gives a rectangle with no
    // area, and that clears the selection.
    HostAcroViewPageViewDragOutNewRect(view, x, y, &dragged);
    if (HasArea(dragged)) {
        SelectZonesInRect(view, dragged, add);
        return;
    }
    context.zones->ClearSelection();
    InvalidatePageView(view);
    RefreshZoneDialogs(context.zones, context.sets);
}

void OpenTrapSettingsOn(const TrapDocContext& context, uint16_t page, uint16_t zone) {
    TrapParamSet* set = context.sets->Get(page, zone);
    // An open settings dialog is simply pointed at the zone and refreshed. Otherwise the dialog is
    // opened on the zone, and it is marked shown only if Open succeeds.
    if (g_pTrapSettingsInterface != nullptr) {
        g_pTrapSettingsInterface->SetTarget(page, zone, context.zones, set);
        g_pTrapSettingsInterface->RefreshFromTarget();
    } else if (g_pTrapSettingsOpener != nullptr &&
               g_pTrapSettingsOpener->Open(page, zone, context.zones, set)) {
        g_bTrapSettingsShown = 1;
    }
}

} // namespace

HostBool PointerToolClick(HostToolRec* /*tool*/, HostPageView view, int32_t x, int32_t y,
                          uint16_t /*modifiers*/, int16_t clickCount) {
    TrapDocContext context;
    // A view without zone data does nothing here but still answers 1.
    if (!GetTrapDocContext(view, context))
        return 1;
    const uint16_t add = (HostAcroViewGetModifierKeys() & AddToSelectionKey) ? 1 : 0;
    HostFixedPoint point{};
    // Device pixels are turned into page coordinates for the zone lookup, while the handle test
    // and the drags below keep the device x and y.
    HostAcroViewPageViewDevicePointToPage(view, x, y, &point);
    uint16_t page = 0;
    uint16_t zone = 0;
    // page and zone receive the indices of the zone that was found; they are used only when under
    // is not null.
    const TrapZone* under = FindZoneAtPoint(view, point.h, point.v, page, zone);

    if (under == nullptr) {
        ClickOnEmptyGround(view, context, x, y, add);
    } else if (clickCount == 1) {
        uint16_t handlePage = 0;
        uint16_t handleZone = 0;
        TrapZone* handleOf = nullptr;
        HostFixedRect rect{};
        // A negative value means no handle was hit, and a positive value is the handle number to
        // resize by. Zero goes on to the selected-zone test, with rect passed to the drag as its
        // starting rectangle.
        const int16_t handle =
            HitTestZoneHandles(view, x, y, handlePage, handleZone, handleOf, rect);
        if (handle < 0) {
            HostDevRect dragged{};
            HostAcroViewPageViewDragOutNewRect(view, x, y, &dragged);
            // Even when the click starts on a zone, a drag that covers some area becomes a marquee
            // selection. The early return skips the dialog refresh.
            if (HasArea(dragged)) {
                SelectZonesInRect(view, dragged, add);
                InvalidatePageView(view);
                return 1;
            }
            SelectAndRefresh(view, context, page, zone, add);
        } else if (handle > 0) {
            // handleOf is dereferenced only on this positive branch, where the handle test has set
            // it.
            ResizeZoneByHandle(view, x, y, handle, handlePage, handleZone, *handleOf);
            InvalidatePageView(view);
            return 1;
        } else if (context.zones->IsZoneSelected(page, zone)) {
            // A press that does not move (a quick click included) selects as a click would.
            bool moved = false;
            // Moving starts only while the button is still held; a click that is already released
            // falls through to plain selection.
            if (HostAcroViewIsMouseButtonDown()) {
                SetStandardCursor(CursorMoveZones);
                moved = DragZonesWithUndo(view, x, y, rect, context.zones);
            }
            if (!moved)
                SelectAndRefresh(view, context, page, zone, add);
            // Puts back the over-zone cursor after the move cursor used during the drag.
            SetTrapCursor(IDC_POINTER_ZONE);
        } else {
            SelectAndRefresh(view, context, page, zone, add);
        }
    } else if (clickCount == 2) {
        // A double click with the add key only refreshes the page list. Without the key, the zone
        // becomes the only selection and its settings open.
        if (!add) {
            context.zones->SelectZone(page, zone, 0);
            InvalidatePageView(view);
            OpenTrapSettingsOn(context, page, zone);
        }
        if (g_pSpottingZonesInterface != nullptr)
            g_pSpottingZonesInterface->RefreshPageList();
    }
    InvalidatePageView(view);
    return 1;
}

HostBool PointerToolCursor(HostToolRec* /*tool*/, HostPageView view, int32_t x, int32_t y) {
    // Handles take priority: a positive handle number picks a resize cursor even where the point
    // also lies inside a zone.
    const int16_t handle = HandleAtPoint(view, x, y);
    uint16_t page = 0;
    uint16_t zone = 0;
    HostFixedPoint point{};
    HostAcroViewPageViewDevicePointToPage(view, x, y, &point);
    if (handle > 0)
        SetZoneHandleCursor(handle);
    else if (FindZoneAtPoint(view, point.h, point.v, page, zone) != nullptr)
        SetTrapCursor(IDC_POINTER_ZONE);
    else
        SetTrapCursor(IDC_POINTER_EMPTY);
    return 1;
}
