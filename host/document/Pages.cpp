#include "document/Pages.h"

#include "core/Errors.h"
#include "document/Documents.h"

namespace host {

HostCosObj Page::cosDict() {
    if (cosDict_.word0 == 0)
        cosDict_ = doc_.cos().handleOf(dict_);
    return cosDict_;
}

int Pages::count() {
    return static_cast<int>(doc_.qpdf().getAllPages().size());
}

Page& Pages::at(int index) {
    const auto& all = doc_.qpdf().getAllPages();
    if (index < 0 || static_cast<size_t>(index) >= all.size())
        raise(IndexOutOfRange);
    const auto at = static_cast<size_t>(index);
    const QPDFObjectHandle& dict = all[at];
    if (byIndex_.size() != all.size())
        byIndex_.assign(all.size(), nullptr);
    Page* page = byIndex_[at];
    // The page list holds the very qpdf object a Page was made from: comparing addresses
    // reads neither object.
    if (page == nullptr || page->dict_.getObjectPtr() != dict.getObjectPtr()) {
        auto& slot = pages_[dict.getObjGen()];
        if (!slot) {
            slot = std::make_unique<Page>(doc_, dict);
            slot->handle_ =
                static_cast<HostPage>(documents().addHandle(slot.get(), doc_, DocHandleKind::Page));
        }
        page = byIndex_[at] = slot.get();
    }
    page->lastIndex_ = index;
    prefetchAfter(at);
    return *page;
}

void Pages::prefetchAfter(size_t at) {
    // Pages are mostly asked for in order (a scan, the inks of every page): what the next ones
    // will read is fetched while this one is worked on, in two steps, since the second needs
    // the page record the first fetched. In a long document none of it is in the caches.
    if (at + 8 < byIndex_.size() && byIndex_[at + 8] != nullptr)
        __builtin_prefetch(byIndex_[at + 8]);
    if (at + 4 < byIndex_.size() && byIndex_[at + 4] != nullptr) {
        const Page* next = byIndex_[at + 4];
        __builtin_prefetch(next->dict_.getObjectPtr());
        documents().prefetchOwner(next->handle_);
        doc_.cos().prefetch(next->cosDict_.word0);
    }
}

Page& Pages::acquire(int index) {
    Page& page = at(index);
    ++page.acquisitions_;
    return page;
}

void Pages::release(Page& page) {
    if (page.openAcquisitions() <= 0)
        raise(BadParameter);
    ++page.releases_;
}

int Pages::indexOf(Page& page) {
    // Where the page was last found answers at once while it is still there; a search by qpdf
    // first flattens the whole page tree, which costs a long document dearly.
    const auto& all = doc_.qpdf().getAllPages();
    const int last = page.lastIndex_;
    if (last >= 0 && static_cast<size_t>(last) < all.size() &&
        all[static_cast<size_t>(last)].getObjGen() == page.dict().getObjGen())
        return last;
    try {
        return doc_.qpdf().findPage(page.dict());
    } catch (const std::exception&) {
        raise(ObjectNoLongerExists); // the page was taken out of the page tree
    }
}

Page& pageOf(HostPage handle) {
    return *static_cast<Page*>(documents().objectOf(handle, DocHandleKind::Page));
}

} // namespace host
