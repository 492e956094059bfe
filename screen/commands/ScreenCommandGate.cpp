#include "ScreenCommandGate.h"

#include "CAboutKelvostDlg.h"
#include "CKelvostManagerDlg.h"
#include "CKelvostPreferenceDlg.h"
#include "DocumentScan.h"
#include "EnglishMessageBox.h"
#include "HeldPageContents.h"
#include "ScreenDocData.h"
#include "ScreenRedraw.h"
#include "ScreenServerLink.h"
#include "ScreenStrings.h"
#include "ScreenTools.h"

namespace {

// The tool becomes the active one and every page view is repainted with the picks.
void UseTool(HostToolRec& tool) {
    if (!PassScreenCommandGate(HostAcroViewGetActiveDocView()))
        return;
    HostAcroViewSetActiveTool(&tool, 1);
    RedrawAllDocuments(nullptr);
}

// The manager lists and edits groups of many objects: their pages are read once for its run.
void ShowGatedDialog(void (*show)(HostDocView view)) {
    const HeldPageContents held;
    const HostDocView view = HostAcroViewGetActiveDocView();
    if (PassScreenCommandGate(view))
        show(view);
}

} // namespace

bool PassScreenCommandGate(HostDocView view) {
    if (!g_bSplashShown) {
        ShowAboutKelvostDlg(); // closes itself: the flag is still clear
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
    if (data != nullptr && !data->bScanned) {
        ScanDocumentScreens(view);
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
    ShowGatedDialog(ShowKelvostManagerDlg);
}

void ScreenPreferenceExecute(void* /*clientData*/) {
    ShowGatedDialog(ShowKelvostPreferenceDlg);
}
