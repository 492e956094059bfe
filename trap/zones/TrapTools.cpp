/*
 * Builds and registers the two zone tools' host records and keeps one on-flag per tool for all
 * documents. RegisterTrapTools fills each record with new host callbacks and registers it, after
 * destroying any callbacks left from an earlier call. Activation stores the host's persistent flag
 * and deactivation clears it and redraws every document view. The flags are reported only while
 * the active document has zone data. HandBackActiveTrapTool is to run before
 * DestroyTrapToolCallbacks, so the host is not left holding one of these records as its active
 * tool.
 */
#include "TrapTools.h"

#include "DocTrapData.h"
#include "PluginStartup.h"
#include "TrapAtoms.h"
#include "TrapRefresh.h"

// The host gets these records' addresses and HandBackActiveTrapTool compares its active tool
// against them, so they must live as long as the registration.
HostToolRec g_RectZoneTool{};
HostToolRec g_PointerTool{};

namespace {

// The host has one active tool for all documents, so whether a zone tool is on (and whether it
// was taken for good or for one use) is kept once, not per document.
uint16_t g_bRectZoneToolOn = 0;
uint16_t g_bPointerToolOn = 0;

void ActivateRectZoneTool(HostToolRec* /*tool*/, HostBool persistent) {
    SetRectZoneToolOn(persistent);
}
void DeactivateRectZoneTool(HostToolRec* /*tool*/) {
    SetRectZoneToolOn(0);
    // The flag is shared by every document, so every view is redrawn, not only the active one.
    RefreshAllDocViews();
}
HostAtom RectZoneToolType(HostToolRec* /*tool*/) {
    return g_TrapAtoms.rectZoneTool;
}

void ActivatePointerTool(HostToolRec* /*tool*/, HostBool persistent) {
    SetPointerToolOn(persistent);
}
void DeactivatePointerTool(HostToolRec* /*tool*/) {
    SetPointerToolOn(0);
    RefreshAllDocViews();
}
HostAtom PointerToolType(HostToolRec* /*tool*/) {
    return g_TrapAtoms.pointerTool;
}

struct ToolProcs {
    HostToolActivateProc activate;
    HostToolDeactivateProc deactivate;
    HostToolGetTypeProc type;
    HostToolClickProc click;
    HostToolAdjustCursorProc cursor;
};

// Accepts any procedure type and wraps it in a new host callback for this extension; each call
// makes a callback that DestroyToolCallbacks has to free.
HostCallback Make(auto proc) {
    return HostCoreCreateCallback(gExtensionId, HostProcOf(proc));
}

void FillToolRec(HostToolRec& tool, const ToolProcs& procs) {
    // Zeroing the whole record first leaves every field not set below zero or null.
    tool = HostToolRec{};
    tool.size = HostToolRecSize;
    tool.activate = Make(procs.activate);
    tool.deactivate = Make(procs.deactivate);
    tool.getType = Make(procs.type);
    tool.computeEnabled = Make(IsDocCommandEnabled);
    // Null client data is mask 0, so IsDocCommandEnabled enables both tools whenever a document
    // view is active.
    tool.computeEnabledData = nullptr;
    tool.click = Make(procs.click);
    tool.adjustCursor = Make(procs.cursor);
}

void DestroyToolCallbacks(HostToolRec& tool) {
    for (HostCallback* slot : {&tool.activate, &tool.deactivate, &tool.getType,
                               &tool.computeEnabled, &tool.click, &tool.adjustCursor}) {
        // Null slots are skipped and each slot is nulled after its destroy, so a second call, or
        // one before any fill, destroys nothing twice.
        if (*slot != nullptr)
            HostCoreDestroyCallback(*slot);
        *slot = nullptr;
    }
}

// The tools work on documents with zone data; without one they are never reported on.
bool ActiveDocHasData() {
    return FindActiveDocTrapData() != nullptr;
}

} // namespace

void RegisterTrapTools() {
    DestroyTrapToolCallbacks();
    FillToolRec(g_RectZoneTool, {ActivateRectZoneTool, DeactivateRectZoneTool, RectZoneToolType,
                                 RectZoneToolClick, RectZoneToolCursor});
    FillToolRec(g_PointerTool, {ActivatePointerTool, DeactivatePointerTool, PointerToolType,
                                PointerToolClick, PointerToolCursor});
    HostAcroViewRegisterTool(&g_RectZoneTool);
    HostAcroViewRegisterTool(&g_PointerTool);
}

void DestroyTrapToolCallbacks() {
    DestroyToolCallbacks(g_RectZoneTool);
    DestroyToolCallbacks(g_PointerTool);
}

HostBool IsDocCommandEnabled(void* clientData) {
    const HostDocView view = HostAcroViewGetActiveDocView();
    if (view == nullptr)
        return 0;
    // The mask travels in the pointer value itself: client data 0x4 gives mask 4, enabling the
    // command when the document's permissions have bit 4 set.
    const auto mask = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(clientData));
    if (mask == 0)
        return 1;
    return (HostPDModelGetDocPermissions(HostAcroViewDocViewGetDocument(view)) & mask) != 0;
}

void HandBackActiveTrapTool() {
    HostToolRec* active = HostAcroViewGetActiveTool();
    if (active == &g_RectZoneTool || active == &g_PointerTool)
        HostAcroViewSetActiveTool(HostAcroViewGetFallbackTool(), 1);
}

void SetRectZoneToolOn(uint16_t on) {
    g_bRectZoneToolOn = on;
}

void SetPointerToolOn(uint16_t on) {
    g_bPointerToolOn = on;
}

HostBool IsRectZoneToolOn(void* /*clientData*/) {
    // A flag left at 1 still reads 0 while the active document has no zone data.
    return ActiveDocHasData() ? g_bRectZoneToolOn : 0;
}

HostBool IsPointerToolOn(void* /*clientData*/) {
    return ActiveDocHasData() ? g_bPointerToolOn : 0;
}
