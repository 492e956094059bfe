// What the zone tools, the undo steps and the zone drawing ask of the two modeless zone dialogs.
// The zone code never includes a dialog: each dialog implements its interface here and enters
// itself while its window exists; a null pointer means the dialog is not open and the request
// is skipped. The dialogs part enters the opener of the trap-settings dialog the same way.
#pragma once

#include "TrapParamSetMap.h"
#include "TrapZoneStore.h"

#include <cstdint>

// Zone number the trap-settings dialog is given when no single zone is its target.
constexpr uint16_t NoTargetZone = 0xFFFF;

class TrapSettingsDlgInterface {
public:
    virtual ~TrapSettingsDlgInterface() = default;
    // The zone (page, zone) of the store with its parameter set becomes the dialog's target.
    virtual void SetTarget(uint16_t page, uint16_t zone, TrapZoneStore* zones,
                           TrapParamSet* set) = 0;
    virtual void RefreshFromTarget() = 0;
    // The controls that edit one zone are usable only while exactly one zone is selected.
    virtual void EnableZoneControls(bool enable) = 0;
    virtual void UpdateZoneCountLabels() = 0;
    // No single zone of the store is selected: the dialog lets go of a target that is gone.
    virtual void ReleaseTarget(TrapZoneStore* /*zones*/) {}
    // The target's enable check box follows the zone after the operator toggled its marker.
    virtual void SyncEnabledFromZone() = 0;
};

class SpottingZonesDlgInterface {
public:
    virtual ~SpottingZonesDlgInterface() = default;
    virtual void Bind(TrapZoneStore* zones, TrapParamSetMap* sets) = 0;
    virtual void RefreshPageList() = 0;
    // The trap-settings dialog shows the set of the zone it edits under this name.
    virtual void SetParamSetName(const char* /*name*/) {}
};

// What the zone tools ask of the dialogs part when the trap-settings dialog is not open: to
// open it. The dialogs part enters its opener at start-up and takes it back at unload.
class TrapSettingsDlgOpener {
public:
    virtual ~TrapSettingsDlgOpener() = default;
    // Creates and shows the dialog modeless on the zone (its own set, disabled, for
    // NoTargetZone or a null set); answers whether it opened (not when it is open already).
    virtual bool Open(uint16_t page, uint16_t zone, TrapZoneStore* store, TrapParamSet* set) = 0;
};

extern TrapSettingsDlgInterface* g_pTrapSettingsInterface;
extern SpottingZonesDlgInterface* g_pSpottingZonesInterface;
extern TrapSettingsDlgOpener* g_pTrapSettingsOpener;
