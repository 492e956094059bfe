// The document's inks as the host reports them: new inks are added in the order reported,
// inks the set already has take the host's display colour and CMYK equivalent.
#include "GuardedHostCall.h"
#include "InkSet.h"
#include "PageContentGuard.h"
#include "PluginStartup.h"

namespace {

HostBool CollectPageInk(const HostPageInk* record, void* clientData) {
    auto* set = static_cast<InkSet*>(clientData);
    const uint32_t rgb = record->red | record->green << 8 | record->blue << 16;
    const bool hasCmyk = record->noCmyk == 0;
    InkEntry* ink = set->FindInk(record->colorant);
    if (ink != nullptr) {
        ink->rgb = rgb;
        if (set->colors.count(record->colorant) != 0)
            set->colors[record->colorant] = rgb;
    } else {
        auto made = std::make_unique<InkEntry>();
        made->atom = record->colorant;
        made->rgb = rgb;
        made->fDensity = record->density;
        ink = made.get();
        set->AddInk(std::move(made));
    }
    if (hasCmyk) {
        ink->fCyan = record->cyan;
        ink->fMagenta = record->magenta;
        ink->fYellow = record->yellow;
        ink->fBlack = record->black;
    }
    return 1;
}

} // namespace

void InkSet::EnumerateDocumentInks(HostDocView view) {
    const HostDocument doc = HostAcroViewDocViewGetDocument(view);
    if (doc == nullptr)
        return;
    // Every page is asked, not only the one shown: a spot ink used on a later page belongs to
    // the document's ink set as much as one on the first.
    const HostCallback callback = HostCoreCreateCallback(gExtensionId, HostProcOf(CollectPageInk));
    // A page the host cannot report on ends the collection; the inks found so far stay.
    GuardedHostCall(
        [&] {
            const int32_t pageCount = HostPDModelGetPageCount(doc);
            for (int32_t index = 0; index < pageCount; ++index) {
                PageContentGuard held;
                const HostPage page = held.Page(HostPDModelAcquirePage(doc, index));
                HostPDModelEnumPageInks(page, callback, this, 0);
            }
        },
        [](int32_t) {});
    HostCoreDestroyCallback(callback);
}
