#include "ScreenCommands.h"

#include "CAboutKelvostDlg.h"
#include "CAddToGoupDlg.h"
#include "CObjectOrGroupDlg.h"
#include "CObjectsAttributeDlg.h"
#include "ScreenCommandGate.h"
#include "ScreenCommandStates.h"
#include "ScreenToolbar.h"

namespace {

void ShowDialogForActiveView(void (*show)(HostDocView view)) {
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
