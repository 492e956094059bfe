// The record of an enable (operation 5) or disable (operation 6) of one zone, made before the
// caller changes the zone's flag.
#pragma once

#include <cstdint>

constexpr int32_t kZoneEditEnable = 5;
constexpr int32_t kZoneEditDisable = 6;

// Marks the active document as changed. The undo entry of the edit belongs to the zone undo
// handler, which this build does not hold yet.
void SetZoneEnabledWithUndo(int32_t operation, uint16_t page, uint16_t zone);
