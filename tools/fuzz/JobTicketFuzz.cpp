// Fuzz target for Tarnwick's job ticket: any bytes as a PDF file opened with Tarnwick loaded,
// which reads the ticket at open. What was read is written again at save, and the saved file
// opens again.
#include "FuzzHost.h"

#include "PluginStartup.h"
#include "view/Alerts.h"
#include "view/DocViews.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::startPlugin("Tarnwick", PlugInMain);
    host::DocView* view = fuzz::openView(fuzz::writeInput(data, size, "ticket.pdf"));
    if (view == nullptr)
        return 0;
    const std::string saved = (fuzz::root() / "ticket-saved.pdf").string();
    host::docViews().save(*view, saved);
    host::docViews().closeAll();
    fuzz::check(fuzz::openView(saved) != nullptr, "the saved file opens");
    host::docViews().closeAll();
    host::alerts().reset();
    return 0;
}
