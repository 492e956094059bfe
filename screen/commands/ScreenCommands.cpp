#include "ScreenCommands.h"

#include "CAboutKelvostDlg.h"
#include "CAddToGoupDlg.h"
#include "CObjectOrGroupDlg.h"
#include "CObjectsAttributeDlg.h"
#include "HeldPageContents.h"
#include "ScreenCommandGate.h"
#include "ScreenCommandStates.h"
#include "ScreenToolbar.h"

namespace {

// A dialog lists, outlines and screens the picked objects one by one: their pages are read
// once for the dialog's whole run.
void ShowDialogForActiveView(void (*show)(HostDocView view)) {
    const HeldPageContents held;
    show(HostAcroViewGetActiveDocView());
}

// Changes the toolbar for each of its buttons in order, then has the host ask their states
// again. Nothing happens without the toolbar.
template <class Change> void ChangeScreenToolbar(Change change) {
    const HostToolBar toolBar = HostAcroViewGetToolBarByName(kScreenToolbarName);
    if (toolBar == nullptr)
        return;
    for (HostToolButton button : g_ScreenToolButtons)
        if (button != nullptr)
            change(toolBar, button);
    HostAcroViewToolBarUpdateButtonStates(toolBar);
}

} // namespace

void ObjectGroupSettingsExecute(void* /*clientData*/) {
    ShowDialogForActiveView(ShowObjectOrGroupDlg);
}

void AddToGroupExecute(void* /*clientData*/) {
    ShowDialogForActiveView(ShowAddToGoupDlg);
}

void ObjectPropertiesExecute(void* /*clientData*/) {
    ShowDialogForActiveView(ShowObjectsAttributeDlg);
}

void ScreenAboutExecute(void* /*clientData*/) {
    const bool splashShown = g_bSplashShown;
    g_bSplashShown = true; // the box must not close itself
    ShowAboutKelvostDlg();
    g_bSplashShown = splashShown;
}

void ShowScreenToolbarExecute(void* /*clientData*/) {
    ChangeScreenToolbar([](HostToolBar toolBar, HostToolButton button) {
        HostAcroViewToolBarAddButton(toolBar, button, 0, nullptr);
    });
}

void HideScreenToolbarExecute(void* /*clientData*/) {
    ChangeScreenToolbar(
        [](HostToolBar, HostToolButton button) { HostAcroViewToolButtonRemove(button); });
}
