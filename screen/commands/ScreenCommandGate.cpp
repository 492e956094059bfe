#include "ScreenCommandGate.h"

#include "EnglishMessageBox.h"
#include "ScreenCommandSeams.h"
#include "ScreenDocData.h"
#include "ScreenRedraw.h"
#include "ScreenServerLink.h"
#include "ScreenStrings.h"
#include "ScreenTools.h"

bool g_bSplashShown = false;

namespace {

// The tool becomes the active one and every page view is repainted with the picks.
void UseTool(HostToolRec& tool) {
    if (!PassScreenCommandGate(HostAcroViewGetActiveDocView()))
        return;
    HostAcroViewSetActiveTool(&tool, 1);
    RedrawAllDocuments(nullptr);
}

void ShowGatedDialog(ScreenViewDialogProc show) {
    const HostDocView view = HostAcroViewGetActiveDocView();
    if (PassScreenCommandGate(view) && show != nullptr)
        show(view);
}

} // namespace

bool PassScreenCommandGate(HostDocView view) {
    if (!g_bSplashShown && g_pfnShowAboutKelvostDlg != nullptr) {
        g_pfnShowAboutKelvostDlg(); // closes itself: the flag is still clear
        g_bSplashShown = true;
    }
    if (!g_bServerConnected) {
        if (ConnectScreenServer() == -1) {
            ShowEnglishMessageBox(nullptr, LoadScreenString(IDS_SERVER_CONNECT_FAILED),
                                  LoadScreenString(IDS_NOTE_CAPTION), MB_OK);
            return false;
        }
        g_bServerConnected = true;
    }
    ScreenDocData* data = view == nullptr ? nullptr : FindScreenDocData(view);
    if (data != nullptr && !data->bScanned && g_pfnScanDocumentScreens != nullptr) {
        g_pfnScanDocumentScreens(view);
        data->bScanned = 1;
    }
    return true;
}

void ScreenPointerToolExecute(void* /*clientData*/) {
    UseTool(g_ScreenPointerTool);
}

void ScreenRectToolExecute(void* /*clientData*/) {
    UseTool(g_ScreenRectTool);
}

void ScreenManagerExecute(void* /*clientData*/) {
    ShowGatedDialog(g_pfnShowKelvostManagerDlg);
}

void ScreenPreferenceExecute(void* /*clientData*/) {
    ShowGatedDialog(g_pfnShowKelvostPreferenceDlg);
}
