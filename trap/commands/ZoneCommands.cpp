// The Area Tools and Arrange commands.
#include "TrapCommands.h"
#include "TrapDocContext.h"
#include "TrapRefresh.h"
#include "TrapTools.h"
#include "TrapZoneEdits.h"
#include "ZoneDialogInterfaces.h"

namespace {

void ActivateTool(HostToolRec& tool) {
    HostAcroViewSetActiveTool(&tool, 1);
    RefreshAllDocViews();
}

// The one selected zone of the active document when it is rectangular.
bool SelectedRectZone(TrapDocContext& context, uint16_t& page, uint16_t& zone) {
    if (!GetTrapDocContext(nullptr, context) || context.zones->GetSelectedCount() != 1)
        return false;
    context.zones->GetSelectedZone(0, page, zone);
    return zone != 0;
}

typedef bool (TrapZoneStore::*CanMoveProc)(uint16_t page, uint16_t zone) const;
typedef void (TrapZoneStore::*MoveProc)(uint16_t page, uint16_t zone);

HostBool CanMove(CanMoveProc canMove) {
    TrapDocContext context;
    uint16_t page = 0;
    uint16_t zone = 0;
    return SelectedRectZone(context, page, zone) && (context.zones->*canMove)(page, zone);
}

void Move(int32_t operation, CanMoveProc canMove, MoveProc move) {
    TrapDocContext context;
    uint16_t page = 0;
    uint16_t zone = 0;
    // Checked again here so that a move that cannot happen leaves no undo entry behind.
    if (!SelectedRectZone(context, page, zone) || !(context.zones->*canMove)(page, zone))
        return;
    if (!ReorderSelectedZone(operation))
        return;
    (context.zones->*move)(page, zone);
    // The order decides which zone is drawn over which.
    InvalidatePageView(context.pageView);
    if (g_pSpottingZonesInterface != nullptr)
        g_pSpottingZonesInterface->RefreshPageList();
}

} // namespace

void ActivatePointerTool(void* /*clientData*/) {
    ActivateTool(g_PointerTool);
}

void ActivateRectZoneTool(void* /*clientData*/) {
    ActivateTool(g_RectZoneTool);
}

HostBool CanBringForwardCommand(void* /*clientData*/) {
    return CanMove(&TrapZoneStore::CanBringForward);
}

HostBool CanSendBackwardCommand(void* /*clientData*/) {
    return CanMove(&TrapZoneStore::CanSendBackward);
}

void BringForwardCommand(void* /*clientData*/) {
    Move(UndoBringForward, &TrapZoneStore::CanBringForward, &TrapZoneStore::BringForward);
}

void SendBackwardCommand(void* /*clientData*/) {
    Move(UndoSendBackward, &TrapZoneStore::CanSendBackward, &TrapZoneStore::SendBackward);
}
