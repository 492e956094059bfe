// Moving the selected zones with the Pointer: the host tracks the mouse while a drawing
// procedure shows where the zones would go; on release the zones of the current page move.
#include "PluginStartup.h"
#include "TrapCursors.h"
#include "TrapDocContext.h"
#include "TrapGeometry.h"
#include "TrapRefresh.h"
#include "TrapZoneEdits.h"

#include <utility>
#include <vector>

namespace {

// Where the move started, in device pixels, for the feedback drawing.
int32_t g_DragStartX = 0;
int32_t g_DragStartY = 0;

// Calls visit(page, zone, zoneRecord) for every selected rectangular zone of the current page.
template <class Visit> void ForSelectedZonesOnPage(HostPageView view, Visit&& visit) {
    TrapDocContext context;
    if (!GetTrapDocContext(view, context))
        return;
    const auto current = static_cast<uint16_t>(HostAcroViewPageViewGetPageNum(view) + 1);
    for (const TrapZoneKey key : context.zones->SelectedKeys()) {
        uint16_t page = 0;
        uint16_t zone = 0;
        SplitZoneKey(key, page, zone);
        TrapZone* z = context.zones->GetZone(page, zone);
        if (z != nullptr && z->quad && zone != 0 && page == current)
            visit(page, zone, *z);
    }
}

HostDevRect Offset(HostDevRect r, int32_t dx, int32_t dy) {
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// Runs inside the host's drawing pass of each tracking step: the pass has already drawn the
// page afresh, so this only adds the outlines. It must not invalidate or draw the view itself,
// which from inside a pass would ask for a pass within the pass.
void DrawDragFeedback(HostPageView view, const HostDevRect* /*update*/, void* /*clientData*/) {
    if (!HostAcroViewIsMouseButtonDown()) {
        SetTrapCursor(IDC_POINTER_ZONE);
        return;
    }
    int32_t x = 0;
    int32_t y = 0;
    HostAcroViewPageViewGetMousePosition(view, &x, &y);
    ForSelectedZonesOnPage(view, [&](uint16_t, uint16_t, TrapZone& zone) {
        const HostFixedRect rect = QuadToRect(zone.quad.get());
        HostDevRect device{};
        HostAcroViewPageViewRectToDevice(view, &rect, &device);
        const HostDevRect moved = Offset(device, x - g_DragStartX, y - g_DragStartY);
        HostAcroViewPageViewDrawDragOutline(view, &moved);
    });
}

} // namespace

bool DragZonesWithUndo(HostPageView view, int32_t x, int32_t y, const HostFixedRect& rect,
                       TrapZoneStore* /*zones*/) {
    TrapDocContext context;
    auto record = BeginZoneUndo(UndoDragTrapZones, view, context, true);
    if (!record)
        return false;

    g_DragStartX = x;
    g_DragStartY = y;
    HostCallback feedback = HostCoreCreateCallback(gExtensionId, HostProcOf(DrawDragFeedback));
    HostAcroViewRegisterPageViewDrawing(feedback, nullptr);
    HostDragRectParams params{};
    params.size = HostDragRectParamsSize;
    params.view = view;
    params.x = x;
    params.y = y;
    HostAcroViewPageViewRectToDevice(view, &rect, &params.start);
    HostDevRect result{};
    params.result = &result;
    params.dragKind = 0;
    params.draw = feedback;
    HostAcroViewPageViewDragRectWithParams(&params);
    HostAcroViewUnregisterPageViewDrawing(feedback);
    HostCoreDestroyCallback(feedback);

    int32_t endX = 0;
    int32_t endY = 0;
    HostAcroViewPageViewGetMousePosition(view, &endX, &endY);
    const int32_t dx = endX - x;
    const int32_t dy = endY - y;
    const auto wasModified = static_cast<uint16_t>(record->bDocWasDirty);
    // Every moved zone is recorded as it was before any moves, and moved only once the host
    // took the record.
    std::vector<std::pair<TrapZone*, HostFixedRect>> moves;
    if (dx != 0 || dy != 0) {
        ForSelectedZonesOnPage(view, [&](uint16_t page, uint16_t zone, TrapZone& z) {
            record->entries.push_back(MakeUndoEntry(context, page, zone, false));
            const HostFixedRect old = QuadToRect(z.quad.get());
            HostDevRect device{};
            HostAcroViewPageViewRectToDevice(view, &old, &device);
            const HostDevRect moved = Offset(device, dx, dy);
            HostFixedRect now{};
            HostAcroViewPageViewDeviceRectToPage(view, &moved, &now);
            moves.emplace_back(&z, now);
        });
    }
    // The tracking drew the view; with nothing moved the document stays as modified as it was.
    if (moves.empty() || !CommitZoneUndo(std::move(record), context)) {
        RestoreDocModified(context.document, wasModified);
        return false;
    }
    for (auto& [z, now] : moves)
        RectToQuad(z->quad.get(), now.left, now.top, now.right, now.bottom);
    return true;
}
