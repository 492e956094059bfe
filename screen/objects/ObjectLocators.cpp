#include "ObjectLocators.h"

#include "HeldPageContents.h"

#include "PageContentGuard.h"
#include "PluginStartup.h"

namespace {

// The page and its content for the outermost call of a walk; null when the path names no page.
HostContent AcquirePathContent(PageContentGuard& held, HostDocView view, const ObjectPath& path) {
    const HostDocument doc = HostAcroViewDocViewGetDocument(view);
    if (path.size() < 2 || path[0] < 0 || path[0] >= HostPDModelGetPageCount(doc))
        return nullptr;
    return AcquireHeldPageContent(held, doc, path[0]);
}

HostElement ElementAt(HostContent content, const ObjectPath& path, int32_t level) {
    if (content == nullptr || level < 1 || level >= static_cast<int32_t>(path.size()))
        return nullptr;
    const int32_t index = path[level];
    if (index < 0 || index >= HostPDFEditReadGetElementCount(content))
        return nullptr;
    return HostPDFEditReadGetElement(content, index);
}

bool IsLastLevel(const ObjectPath& path, int32_t level) {
    return level == static_cast<int32_t>(path.size()) - 1;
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

// Each call follows the path level by level in a loop: a path may run through thousands of forms
// and containers.
HostElement LocatePageElement(HostDocView view, const ObjectPath& path, int32_t* level,
                              HostContent content) {
    PageContentGuard held;
    if (content == nullptr && (content = AcquirePathContent(held, view, path)) == nullptr)
        return nullptr;
    for (;;) {
        const HostElement element = ElementAt(content, path, *level);
        if (element == nullptr || IsLastLevel(path, *level))
            return element;
        content = InnerContentOf(element);
        if (content == nullptr)
            return nullptr;
        ++*level;
    }
}

bool LocatePageElementBBox(HostDocView view, const ObjectPath& path, int32_t* level,
                           HostContent content, HostFixedMatrix* matrix, HostFixedRect* out) {
    PageContentGuard held;
    if (content == nullptr && (content = AcquirePathContent(held, view, path)) == nullptr)
        return false;
    for (;;) {
        const HostElement element = ElementAt(content, path, *level);
        if (element == nullptr)
            return false;
        if (IsLastLevel(path, *level)) {
            HostFixedRect box{};
            HostPDFEditReadGetElementBBox(element, &box);
            HostAcroSupportTransformRect(out, matrix, &box);
            return true;
        }
        content = InnerContentOf(element);
        if (content == nullptr)
            return false;
        if (HostPDFEditReadGetElementType(element) == HostElementForm) {
            HostFixedMatrix form{};
            HostPDFEditWriteGetFormMatrix(element, &form);
            const HostFixedMatrix running = *matrix;
            HostAcroSupportConcatMatrix(matrix, &form, &running);
        }
        ++*level;
    }
}
