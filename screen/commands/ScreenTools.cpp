/*
 * Sets up the pointer and rectangle picking tools as host tool records, registers them, and
 * supplies their click and cursor procedures. Every record takes its enabled check from
 * ScreenDocEditable and its right click from the popup menu. Over an annotation, the pointer
 * tool's click and both cursor procedures answer 0, leaving the event to the host. Otherwise the
 * pointer tool picks at the point and the rectangle tool picks inside a dragged rectangle.
 */
#include "ScreenTools.h"

#include "PdeSelectionServer.h"
#include "PluginStartup.h"
#include "ScreenAtoms.h"
#include "ScreenCommandStates.h"
#include "ScreenPicking.h"
#include "ScreenPopupMenu.h"
#include "ScreenResources.h"

#include <windows.h>

HostToolRec g_ScreenPointerTool{};
HostToolRec g_ScreenRectTool{};

namespace {

HostAtom PointerToolType(HostToolRec* /*tool*/) {
    return g_ScreenAtoms.pointerTool;
}

HostAtom RectToolType(HostToolRec* /*tool*/) {
    return g_ScreenAtoms.rectZoneTool;
}

// Only empty slots get a new callback. DestroyToolCallbacks nulls the click, cursor and
// right-click slots, so these are made again on the next registration, while getType and
// computeEnabled are never destroyed and are reused.
void MakeIfMissing(HostCallback& slot, HostCallback proc) {
    if (slot == nullptr)
        slot = HostCoreCreateCallback(gExtensionId, proc);
}

void FillToolRec(HostToolRec& tool, HostToolGetTypeProc type, HostToolClickProc click,
                 HostToolAdjustCursorProc cursor) {
    tool.size = HostToolRecSize;
    MakeIfMissing(tool.getType, HostProcOf(type));
    MakeIfMissing(tool.computeEnabled, HostProcOf(ScreenDocEditable));
    tool.computeEnabledData = nullptr; // the tools need no document permission
    MakeIfMissing(tool.click, HostProcOf(click));
    MakeIfMissing(tool.adjustCursor, HostProcOf(cursor));
    MakeIfMissing(tool.rightClick, HostProcOf(ScreenToolRightClick));
}

void DestroyToolCallbacks(HostToolRec& tool) {
    for (HostCallback* slot : {&tool.click, &tool.adjustCursor, &tool.rightClick}) {
        if (*slot != nullptr)
            HostCoreDestroyCallback(*slot);
        *slot = nullptr;
    }
}

bool ExtendsSelection() {
    // Read from the host at click time; the click's own modifiers argument is not consulted.
    return (HostAcroViewGetModifierKeys() & 3) != 0; // Shift or Control
}

bool OverAnnotation(HostPageView pageView, int32_t x, int32_t y) {
    // The annotation found is not used; only whether one exists matters.
    HostAnnot annot = nullptr;
    return HostAcroViewPageViewAnnotAtPoint(pageView, x, y, &annot) != 0;
}

// Returns 0 over an annotation without touching the cursor. Otherwise it sets the cached tool
// cursor and returns 1.
HostBool ShowToolCursor(HostPageView pageView, int32_t x, int32_t y, UINT cursorId) {
    if (OverAnnotation(pageView, x, y))
        return 0;
    HostAcroViewSetCursor(reinterpret_cast<HostCursor>(ScreenToolCursor(cursorId)));
    return 1;
}

} // namespace

void RegisterScreenTools(void* /*firstArgument*/, void* /*clientData*/) {
    FillToolRec(g_ScreenPointerTool, PointerToolType, ScreenPointerToolClick,
                ScreenPointerToolCursor);
    FillToolRec(g_ScreenRectTool, RectToolType, ScreenRectToolClick, ScreenRectToolCursor);
    HostAcroViewRegisterTool(&g_ScreenPointerTool);
    HostAcroViewRegisterTool(&g_ScreenRectTool);
}

void DestroyScreenToolCallbacks() {
    DestroyToolCallbacks(g_ScreenPointerTool);
    DestroyToolCallbacks(g_ScreenRectTool);
}

HostBool ScreenPointerToolClick(HostToolRec* /*tool*/, HostPageView pageView, int32_t x, int32_t y,
                                uint16_t /*modifiers*/, int16_t /*clickCount*/) {
    if (OverAnnotation(pageView, x, y))
        return 0;
    // The extend flag is 1 with Shift or Control held, 0 otherwise. The result is whatever
    // PickObjectAtPoint answers.
    return PickObjectAtPoint(pageView, x, y, ExtendsSelection() ? 1 : 0);
}

HostBool ScreenRectToolClick(HostToolRec* /*tool*/, HostPageView pageView, int32_t x, int32_t y,
                             uint16_t /*modifiers*/, int16_t /*clickCount*/) {
    // Read before the drag starts, so the keys held at mouse-down decide whether the selection is
    // extended.
    const uint16_t extend = ExtendsSelection() ? 1 : 0;
    HostDevRect dragged{};
    HostAcroViewPageViewDragOutNewRect(pageView, x, y, &dragged);
    // A drag with zero width or height counts as a plain click. For example, a rectangle with left
    // and right both 10 picks nothing and, without Shift or Control, clears the document's
    // selection.
    if (dragged.right != dragged.left && dragged.bottom != dragged.top)
        PickObjectsInRect(pageView, dragged, extend);
    else if (!extend)
        ClearPdeSelectionOf(HostAcroViewPageViewGetDocView(pageView));
    // Always 1, whether or not anything was picked.
    return 1;
}

HostBool ScreenPointerToolCursor(HostToolRec* /*tool*/, HostPageView pageView, int32_t x,
                                 int32_t y) {
    return ShowToolCursor(pageView, x, y, IDC_SCREEN_POINTER);
}

HostBool ScreenRectToolCursor(HostToolRec* /*tool*/, HostPageView pageView, int32_t x, int32_t y) {
    return ShowToolCursor(pageView, x, y, IDC_SCREEN_RECT);
}
