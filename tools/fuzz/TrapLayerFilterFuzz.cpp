// Fuzz target for Tarnwick's trapping-layer filters: any bytes as a page's content streams
// (split at NUL bytes, the filter's state running on from one to the next) and as a layer
// form's content.
#include "FuzzHost.h"

#include "ContentBuffer.h"
#include "Fixtures.h"
#include "PluginStartup.h"
#include "TrapLayerFilters.h"
#include "document/Document.h"
#include "view/DocViews.h"

#include <string>

namespace {

// Makes a stream object in cosDoc from the text, with the text's size given as its length.
HostCosObj textStream(HostCosDocument cosDoc, const std::string& text) {
    HostStream source = HostAcroSupportOpenMemoryStream(text.data(), text.size());
    HostCosObj stream = HostCosMakeStream(cosDoc, 1, source, 0, 1, HostCosMakeNull(),
                                          HostCosMakeNull(), static_cast<int32_t>(text.size()));
    HostAcroSupportStreamClose(source);
    return stream;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::startPlugin("Tarnwick", PlugInMain);
    // The fixture page is written once per process; it is opened again for each input because
    // every view is closed at the end.
    static const std::string page = [] {
        const std::string path = (fuzz::root() / "filter.pdf").string();
        fixtures::writeTextPages(path, 1);
        return path;
    }();
    host::DocView* view = fuzz::openView(page);
    fuzz::check(view != nullptr, "the page opens");
    const HostCosDocument cosDoc = HostPDModelGetCosDocument(view->document().handle());
    const std::string input(reinterpret_cast<const char*>(data), size);

    ContentBuffer out;
    fuzz::check(out.Init(16) == 0, "buffer");
    char chunk[TrapChunkSize] = {};
    // This state is set once, before the loop, so each stream is filtered from the state the one
    // before it left.
    int32_t bSkipping = 0, carry = 0, bInLayer = 0;
    // The loop runs while from equals the size too, so the piece after the last NUL is filtered
    // even when empty: "a\0" gives "a" and then "", and an empty input gives one empty stream.
    for (size_t from = 0; from <= input.size();) {
        size_t to = input.find('\0', from);
        if (to == std::string::npos)
            to = input.size();
        FilterTrapLayerContent(chunk, &bSkipping, &carry, &bInLayer, &out,
                               textStream(cosDoc, input.substr(from, to - from)));
        from = to + 1;
    }

    ContentBuffer form;
    fuzz::check(form.Init(16) == 0, "buffer");
    // The whole input, NUL bytes included, is then filtered as a form's content into a buffer of
    // its own.
    HostStream stream = HostAcroSupportOpenMemoryStream(input.data(), input.size());
    FilterTrapLayerForm(stream, &form);
    HostAcroSupportStreamClose(stream);
    host::docViews().closeAll();
    return 0;
}
