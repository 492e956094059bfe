#include "ScreenCommands.h"

#include "ScreenCommandGate.h"
#include "ScreenCommandSeams.h"
#include "ScreenCommandStates.h"
#include "ScreenToolbar.h"

namespace {

void ShowDialogForActiveView(ScreenViewDialogProc show) {
    if (show != nullptr)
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
    ShowDialogForActiveView(g_pfnShowObjectOrGroupDlg);
}

void AddToGroupExecute(void* /*clientData*/) {
    ShowDialogForActiveView(g_pfnShowAddToGoupDlg);
}

void ObjectPropertiesExecute(void* /*clientData*/) {
    ShowDialogForActiveView(g_pfnShowObjectsAttributeDlg);
}

void ScreenAboutExecute(void* /*clientData*/) {
    const bool splashShown = g_bSplashShown;
    g_bSplashShown = true; // the box must not close itself
    if (g_pfnShowAboutKelvostDlg != nullptr)
        g_pfnShowAboutKelvostDlg();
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
