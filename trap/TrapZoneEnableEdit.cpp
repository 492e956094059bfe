/*
 * Ignores the operation, page and zone; each call only marks the active document as modified.
 */
#include "TrapZoneEnableEdit.h"

#include "TrapDocRefresh.h"

void SetZoneEnabledWithUndo(int32_t /*operation*/, uint16_t /*page*/, uint16_t /*zone*/) {
    SetActiveDocModified(1);
}
