/*
 * Finds a page element from an ObjectPath, whose first entry is a page index and whose later
 * entries are element indices, one per nesting level. The outermost call, given null content,
 * acquires the page and its content through PageContentScope and recurses with that content. Later
 * calls descend into form, container or group contents up to the path's last index, advancing
 * *level as they go. LocatePageElementBBox walks the same way and also folds in each form's
 * matrix, so the box comes out in the page's space.
 */
#include "ObjectLocators.h"

#include "PluginStartup.h"

namespace {

// The page and its content for the outermost call of a walk, released in reverse order.
class PageContentScope {
public:
    // Nothing is acquired when the path has no element index or the page index is out of range,
    // and content() then stays null.
    PageContentScope(HostDocView view, const ObjectPath& path) {
        const HostDocument doc = HostAcroViewDocViewGetDocument(view);
        if (path.size() < 2 || path[0] < 0 || path[0] >= HostPDModelGetPageCount(doc))
            return;
        page_ = HostPDModelAcquirePage(doc, path[0]);
        content_ = HostPagePDEContentAcquire(page_, gExtensionId);
    }
    // Releases in reverse order of acquisition, and only when a page was acquired.
    ~PageContentScope() {
        if (page_ == nullptr)
            return;
        HostPagePDEContentRelease(page_, gExtensionId);
        HostPDModelReleasePage(page_);
    }
    PageContentScope(const PageContentScope&) = delete;
    PageContentScope& operator=(const PageContentScope&) = delete;

    HostContent content() const { return content_; }

private:
    HostPage page_ = nullptr;
    HostContent content_ = nullptr;
};

// Null for a null content, for a level outside 1 to path.size()-1, or for an index outside the
// content's element count.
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

// Example: path {2, 0, 3} with *level 1 takes element 0 of page 2. If that is a form, container or
// group, it takes element 3 of its content, leaving *level at 2. A middle element with no inner
// content ends the walk with null.
HostElement LocatePageElement(HostDocView view, const ObjectPath& path, int32_t* level,
                              HostContent content) {
    if (content == nullptr) {
        PageContentScope scope(view, path);
        return scope.content() ? LocatePageElement(view, path, level, scope.content()) : nullptr;
    }
    const HostElement element = ElementAt(content, path, *level);
    if (element == nullptr || IsLastLevel(path, *level))
        return element;
    const HostContent inner = InnerContentOf(element);
    if (inner == nullptr)
        return nullptr;
    ++*level;
    return LocatePageElement(view, path, level, inner);
}

bool LocatePageElementBBox(HostDocView view, const ObjectPath& path, int32_t* level,
                           HostContent content, HostFixedMatrix* matrix, HostFixedRect* out) {
    if (content == nullptr) {
        PageContentScope scope(view, path);
        return scope.content() &&
               LocatePageElementBBox(view, path, level, scope.content(), matrix, out);
    }
    const HostElement element = ElementAt(content, path, *level);
    if (element == nullptr)
        return false;
    // The box is transformed by the matrix built so far, and *out is written only on this path.
    if (IsLastLevel(path, *level)) {
        HostFixedRect box{};
        HostPDFEditReadGetElementBBox(element, &box);
        HostAcroSupportTransformRect(out, matrix, &box);
        return true;
    }
    const HostContent inner = InnerContentOf(element);
    if (inner == nullptr)
        return false;
    // Only forms carry a matrix; containers and groups pass the current one on unchanged. The copy
    // keeps the input apart from *matrix, which receives the product.
    if (HostPDFEditReadGetElementType(element) == HostElementForm) {
        HostFixedMatrix form{};
        HostPDFEditWriteGetFormMatrix(element, &form);
        const HostFixedMatrix running = *matrix;
        HostAcroSupportConcatMatrix(matrix, &form, &running);
    }
    ++*level;
    return LocatePageElementBBox(view, path, level, inner, matrix, out);
}
