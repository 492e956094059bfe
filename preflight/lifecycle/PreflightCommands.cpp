/*
 * Command, enable and mark procedures for the positioning, settings and about items. Positioning
 * looks up the active document view's results dialog through g_pDlgManager. Settings and about
 * each run a modal dialog under the plug-in's module state.
 */
#include "PreflightCommands.h"

#include "CAVDocQMVDlgManager.h"
#include "CPFMainDlg.h"
#include "CQMVAboutDlg.h"
#include "CQMVSetting.h"
#include "PreflightAtoms.h"
#include "PreflightSettings.h"

#include <afxwin.h>

void DoPositioningCommand(void*) {
    HostDocView docView = HostAcroViewGetActiveDocView();
    // With no registry or no front document there is no dialog, and the alert is shown instead.
    CPFMainDlg* dialog = g_pDlgManager && docView ? g_pDlgManager->FindDlg(docView) : nullptr;
    if (dialog)
        dialog->ShowWindow(SW_SHOW);
    else
        HostAcroViewAlertNote(PreflightChoose("Failed to read preflight result information!",
                                              // 读取预飞结果信息错误!
                                              "\xB6\xC1\xC8\xA1\xD4\xA4\xB7\xC9\xBD\xE1\xB9\xFB"
                                              "\xD0\xC5\xCF\xA2\xB4\xED\xCE\xF3!"));
}

HostBool IsPositioningEnabled(void*) {
    HostDocView docView = HostAcroViewGetActiveDocView();
    return docView && g_pDlgManager && g_pDlgManager->FindDlg(docView) ? 1 : 0;
}

HostBool IsPositioningMarked(void*) {
    HostToolRec* tool = HostAcroViewGetActiveTool();
    if (!tool || !tool->getType)
        return 0;
    // The tool's own type procedure is called, and its atom is compared with the positioning atom
    // made at init.
    return HostProcAs<HostToolGetTypeProc>(tool->getType)(tool) == g_PreflightAtoms.positioning ? 1
                                                                                                : 0;
}

void DoPreflightSettingsCommand(void*) {
    // Switching module state lets the dialog find its template in the plug-in's resources.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CQMVSetting dialog;
    dialog.DoModal();
}

void DoPreflightAboutCommand(void*) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CQMVAboutDlg dialog;
    dialog.DoModal();
}

HostBool IsPreflightCommandAlwaysEnabled(void*) {
    return 1;
}
