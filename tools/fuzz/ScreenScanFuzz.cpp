// Fuzz target for Brevolt's reading of the halftones it stored: any bytes as a PDF file opened
// with Brevolt loaded, whose marked pages are scanned for screened elements.
#include "DocumentScan.h"
#include "FuzzHost.h"

#include "PluginStartup.h"
#include "view/Alerts.h"
#include "view/DocViews.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::startPlugin("Brevolt", PlugInMain);
    host::DocView* view = fuzz::openView(fuzz::writeInput(data, size, "screens.pdf"));
    if (view == nullptr)
        return 0;
    ScanDocumentScreens(view->handle());
    // A second scan starts again from nothing and must not trip over what the first left.
    ScanDocumentScreens(view->handle());
    host::docViews().closeAll();
    host::alerts().reset();
    return 0;
}
