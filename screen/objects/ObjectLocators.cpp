#include "ObjectLocators.h"

#include "HeldPageContents.h"
#include "PathWay.h"

#include "PageContentGuard.h"
#include "PluginStartup.h"

namespace {

constexpr HostFixedMatrix kIdentity{HostFixedOne, 0, 0, HostFixedOne, 0, 0};

// The way to walk the path from: the way walked before as far as the path follows it, when page
// contents are held, or else the page's content; null when the page cannot be read.
PathWay* WayFromPage(HostDocument doc, const ObjectPath& path, PageContentGuard& guard,
                     PathWay& local) {
    PathWay* way = HeldPathWay(doc);
    if (way == nullptr)
        way = &local;
    if (way->Share(path) == 0) {
        const HostContent page = AcquireHeldPageContent(guard, doc, path[0]);
        if (page == nullptr)
            return nullptr;
        way->Keep(page, kIdentity);
    }
    return way;
}

// The element the path names, with the matrix from the space of the list that holds it to the
// space of the first list walked (the page's, or the content given); null when the path names
// none. *level ends at the level of the element, or of the position the path could not pass.
HostElement Walk(HostDocView view, const ObjectPath& path, int32_t* level, HostContent content,
                 HostFixedMatrix* matrix) {
    const HostDocument doc = HostAcroViewDocViewGetDocument(view);
    PathWay local;
    PathWay* way = &local;
    PageContentGuard guard; // the page's content while nothing holds it
    if (content != nullptr) {
        // A walk from a list at hand starts at that list's level.
        if (*level < 1 || *level >= static_cast<int32_t>(path.size()))
            return nullptr;
        local.Share(path);
        for (int32_t at = 0; at < *level; ++at)
            local.Keep(content, kIdentity);
    } else if (path.size() < 2 || path[0] < 0 || path[0] >= HostPDModelGetPageCount(doc) ||
               (way = WayFromPage(doc, path, guard, local)) == nullptr) {
        return nullptr;
    }
    for (size_t at = way->Length();; ++at) {
        const HostContent list = way->List();
        const int32_t index = path[at];
        *level = static_cast<int32_t>(at);
        if (index < 0 || index >= HostPDFEditReadGetElementCount(list))
            return nullptr;
        const HostElement element = HostPDFEditReadGetElement(list, index);
        if (at + 1 == path.size()) {
            *matrix = way->Matrix();
            return element;
        }
        const HostContent inner = InnerContentOf(element);
        if (inner == nullptr)
            return nullptr;
        HostFixedMatrix placed = way->Matrix();
        if (HostPDFEditReadGetElementType(element) == HostElementForm) {
            HostFixedMatrix form{};
            HostPDFEditWriteGetFormMatrix(element, &form);
            const HostFixedMatrix running = placed;
            HostAcroSupportConcatMatrix(&placed, &form, &running);
        }
        way->Keep(inner, placed);
    }
}

} // namespace

HostContent InnerContentOf(HostElement element) {
    switch (HostPDFEditReadGetElementType(element)) {
    case HostElementForm:
        return HostPDFEditWriteGetFormContent(element);
    case HostElementContainer:
        return HostPDFEditReadGetContainerContent(element);
    case HostElementGroup:
        return HostPDFEditReadGetGroupContent(element);
    default:
        return nullptr;
    }
}

HostElement LocatePageElement(HostDocView view, const ObjectPath& path, int32_t* level,
                              HostContent content) {
    HostFixedMatrix matrix{};
    return Walk(view, path, level, content, &matrix);
}

bool LocatePageElementBBox(HostDocView view, const ObjectPath& path, int32_t* level,
                           HostContent content, HostFixedMatrix* matrix, HostFixedRect* out) {
    HostFixedMatrix placed{};
    const HostElement element = Walk(view, path, level, content, &placed);
    if (element == nullptr)
        return false;
    const HostFixedMatrix running = *matrix;
    HostAcroSupportConcatMatrix(matrix, &placed, &running);
    HostFixedRect box{};
    HostPDFEditReadGetElementBBox(element, &box);
    HostAcroSupportTransformRect(out, matrix, &box);
    return true;
}
