/*
 * Builds the seven toolbar buttons from a constant spec table, in table order. Each spec names the
 * atom the button is known by, its bitmap and tooltip resources, and its execute, enabled and
 * marked callbacks. AddScreenToolbarButtons loads one bitmap for each non-separator spec into a
 * six-slot array, makes the button and appends it. RemoveScreenToolbarButtons deletes those
 * bitmaps and destroys the buttons.
 */
#include "ScreenToolbar.h"

#include "ScreenAtoms.h"
#include "ScreenCallbacks.h"
#include "ScreenCommandGate.h"
#include "ScreenCommandStates.h"
#include "ScreenCommands.h"
#include "ScreenResources.h"
#include "ScreenStrings.h"

#include <windows.h>

HostToolButton g_ScreenToolButtons[kScreenToolButtonCount] = {};

namespace {

void* const kEnabledData = reinterpret_cast<void*>(8); // the document must allow bit 8

// One row per button. The atom is held as a member pointer into g_ScreenAtoms, so the table can
// stay constant while the atom values are read only when the buttons are made.
struct ButtonSpec {
    HostAtom ScreenAtoms::*atom;
    UINT bitmap; // 0 for the separator
    UINT tooltip;
    HostCallback execute;
    HostCallback enabled;
    HostCallback marked; // null: never marked
};

// Table order is toolbar order. The separator sits third, which is why the bitmap array is filled
// by its own counter rather than by i.
const ButtonSpec kButtons[kScreenToolButtonCount] = {
    {&ScreenAtoms::pointerTool, IDB_SELECT_OBJECT, IDS_SELECT_OBJECT,
     HostProcOf(ScreenPointerToolExecute), HostProcOf(ScreenDocEditable),
     HostProcOf(ScreenPointerToolActive)},
    {&ScreenAtoms::rectZoneTool, IDB_SELECT_RECT, IDS_SELECT_RECT,
     HostProcOf(ScreenRectToolExecute), HostProcOf(ScreenDocEditable),
     HostProcOf(ScreenRectToolActive)},
    {&ScreenAtoms::toolSeparator, 0, 0, nullptr, nullptr, nullptr},
    {&ScreenAtoms::addToGroup, IDB_ADD_TO_GROUP, IDS_ADD_TO_GROUP, HostProcOf(AddToGroupExecute),
     HostProcOf(AddToGroupEnabled), nullptr},
    {&ScreenAtoms::settings, IDB_OBJECT_SETTINGS, IDS_OBJECT_SETTINGS,
     HostProcOf(ObjectGroupSettingsExecute), HostProcOf(SelectionCommandEnabled), nullptr},
    {&ScreenAtoms::manager, IDB_SCREEN_MANAGER, IDS_SCREEN_MANAGER,
     HostProcOf(ScreenManagerExecute), HostProcOf(ScreenPageCommandEnabled), nullptr},
    {&ScreenAtoms::preference, IDB_SCREEN_PREFERENCE, IDS_SCREEN_PREFERENCE,
     HostProcOf(ScreenPreferenceExecute), HostProcOf(ScreenPageCommandEnabled), nullptr},
};

// The six bitmaps, kept until unload.
HBITMAP g_ScreenToolbarBitmaps[kScreenToolButtonCount - 1] = {};

HostToolButton MakeButton(const ButtonSpec& spec, HBITMAP bitmap) {
    // Only a zero bitmap id marks the separator, which gets no bitmap, callbacks or help text.
    // Every other button gets its three callbacks with kEnabledData as their enabled data, and its
    // tooltip string as help text.
    const HostAtom name = g_ScreenAtoms.*spec.atom;
    if (spec.bitmap == 0)
        return HostAcroViewToolButtonNew(name, nullptr, 1, 1);
    const HostToolButton button = HostAcroViewToolButtonNew(name, bitmap, 1, 0);
    SetCommandProcs(button, HostAcroViewToolButtonSetExecuteProc,
                    HostAcroViewToolButtonSetComputeEnabledProc,
                    HostAcroViewToolButtonSetComputeMarkedProc, spec.execute, spec.enabled,
                    spec.marked, kEnabledData);
    HostAcroViewToolButtonSetHelpText(button, LoadScreenString(spec.tooltip));
    return button;
}

} // namespace

void AddScreenToolbarButtons(HostToolBar toolBar) {
    // Counts loaded bitmaps only. Buttons 0 and 1 use slots 0 and 1, and after the separator
    // button i uses slot i-1, so loaded ends at 6 and fills the array exactly. A failed load
    // stores null and is still passed on.
    int loaded = 0;
    for (int i = 0; i < kScreenToolButtonCount; ++i) {
        HBITMAP bitmap = nullptr;
        if (kButtons[i].bitmap != 0)
            bitmap = g_ScreenToolbarBitmaps[loaded++] = LoadScreenBitmap(kButtons[i].bitmap);
        g_ScreenToolButtons[i] = MakeButton(kButtons[i], bitmap);
        HostAcroViewToolBarAddButton(toolBar, g_ScreenToolButtons[i], 0, nullptr);
    }
}

void RemoveScreenToolbarButtons() {
    // Each slot is nulled after use, so a second call, or a call before AddScreenToolbarButtons
    // ran, deletes and destroys nothing.
    for (HBITMAP& bitmap : g_ScreenToolbarBitmaps) {
        if (bitmap != nullptr)
            DeleteObject(bitmap);
        bitmap = nullptr;
    }
    for (HostToolButton& button : g_ScreenToolButtons) {
        if (button != nullptr)
            HostAcroViewToolButtonDestroy(button);
        button = nullptr;
    }
}
