// Fuzz target for Osmundel's stored preflight results: any bytes as a PDF file opened with
// Osmundel loaded, whose results are read into the dialog's model in both languages.
#include "CPFMainDlg.h"
#include "FuzzHost.h"

#include "PluginStartup.h"
#include "PreflightSettings.h"
#include "PreflightTextTable.h"
#include "view/Alerts.h"
#include "view/DocViews.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::startPlugin("Osmundel", PlugInMain);
    host::DocView* view = fuzz::openView(fuzz::writeInput(data, size, "results.pdf"));
    if (view == nullptr)
        return 0;
    for (int language : {0, 1}) {
        g_PreflightSettings.nLanguage = language;
        InitPreflightTexts();
        auto dialog = std::make_unique<CPFMainDlg>();
        dialog->avDoc = view->handle();
        dialog->LoadResults(view->handle());
    }
    host::docViews().closeAll();
    host::alerts().reset();
    return 0;
}
