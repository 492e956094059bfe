// AcroView operations on toolbars and their buttons.
#include "core/FaultInjection.h"
#include "view/AcroViewOperations.h"
#include "view/Toolbars.h"

namespace host::acroview {

// Gives the handle of the main toolbar.
HostToolBar GetToolBar() {
    faults().enter("HostAcroViewGetToolBar");
    return toolbars().handleOf(toolbars().main());
}

// A null name raises BadParameter before any lookup.
HostToolBar GetToolBarByName(const char* name) {
    faults().enter("HostAcroViewGetToolBarByName");
    if (name == nullptr)
        raise(BadParameter);
    return toolbars().handleOf(toolbars().findByName(name));
}

HostToolBar ToolBarNew(const char* name, const char* title) {
    faults().enter("HostAcroViewToolBarNew");
    if (name == nullptr || title == nullptr)
        raise(BadParameter);
    return toolbars().handleOf(toolbars().newToolBar(name, title));
}

// The flag is ignored. The record's own size field must be at least the size of the host's
// HostToolbarPosition, so a shorter record is refused; a larger one is accepted, and only the
// fields the host knows are read.
void ToolBarRegisterPosition(const char* name, uint16_t /*flag*/,
                             const HostToolbarPosition* position) {
    faults().enter("HostAcroViewToolBarRegisterPosition");
    if (name == nullptr || position == nullptr || position->size < sizeof(HostToolbarPosition))
        raise(BadParameter);
    toolbars().registerPosition(name, *position);
}

HostToolButton ToolBarGetButtonByName(HostToolBar toolBar, HostAtom name) {
    faults().enter("HostAcroViewToolBarGetButtonByName");
    return toolbars().handleOf(toolbars().buttonByName(toolbars().toolBar(toolBar), name));
}

// Any non-zero before counts as true. A null anchor is passed on as null instead of being resolved
// as a button handle.
void ToolBarAddButton(HostToolBar toolBar, HostToolButton button, uint16_t before,
                      HostToolButton anchor) {
    faults().enter("HostAcroViewToolBarAddButton");
    Toolbars& bars = toolbars();
    bars.addButton(bars.toolBar(toolBar), bars.button(button), before != 0,
                   anchor == nullptr ? nullptr : bars.button(anchor));
}

// A null toolbar answers 0 rather than raising.
int32_t ToolBarGetButtonCount(HostToolBar toolBar) {
    faults().enter("HostAcroViewToolBarGetButtonCount");
    if (toolBar == nullptr)
        return 0;
    return static_cast<int32_t>(toolbars().toolBar(toolBar)->entries.size());
}

// The entry list is copied before the loop, so a change to the toolbar during the calls cannot
// invalidate the iteration. Buttons that are no longer alive are skipped. The enabled and marked
// answers are discarded, so the calls are made only for what they do.
void ToolBarUpdateButtonStates(HostToolBar toolBar) {
    faults().enter("HostAcroViewToolBarUpdateButtonStates");
    Toolbars& bars = toolbars();
    const std::vector<ToolButton*> entries = bars.toolBar(toolBar)->entries;
    for (ToolButton* button : entries) {
        if (!bars.alive(button))
            continue;
        bars.isEnabled(button);
        bars.isMarked(button);
    }
}

// Any non-zero separator counts as true.
HostToolButton ToolButtonNew(HostAtom name, HBITMAP bitmap, uint16_t flag, uint16_t separator) {
    faults().enter("HostAcroViewToolButtonNew");
    return toolbars().handleOf(toolbars().newButton(name, bitmap, flag, separator != 0));
}

// Each setter replaces the button's whole (procedure, client data) pair; a null procedure is
// stored as given.
void ToolButtonSetExecuteProc(HostToolButton button, HostCallback proc, void* clientData) {
    faults().enter("HostAcroViewToolButtonSetExecuteProc");
    toolbars().button(button)->execute = {proc, clientData};
}

void ToolButtonSetComputeEnabledProc(HostToolButton button, HostCallback proc, void* clientData) {
    faults().enter("HostAcroViewToolButtonSetComputeEnabledProc");
    toolbars().button(button)->computeEnabled = {proc, clientData};
}

void ToolButtonSetComputeMarkedProc(HostToolButton button, HostCallback proc, void* clientData) {
    faults().enter("HostAcroViewToolButtonSetComputeMarkedProc");
    toolbars().button(button)->computeMarked = {proc, clientData};
}

// A null text is stored as an empty string.
void ToolButtonSetHelpText(HostToolButton button, const char* text) {
    faults().enter("HostAcroViewToolButtonSetHelpText");
    toolbars().button(button)->helpText = text == nullptr ? "" : text;
}

void ToolButtonRemove(HostToolButton button) {
    faults().enter("HostAcroViewToolButtonRemove");
    toolbars().removeButton(toolbars().button(button));
}

void ToolButtonDestroy(HostToolButton button) {
    faults().enter("HostAcroViewToolButtonDestroy");
    toolbars().destroyButton(toolbars().button(button));
}

} // namespace host::acroview
