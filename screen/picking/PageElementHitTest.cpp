/*
 * Finds the topmost pickable element under a page point, or every element whose page box fits
 * inside a rectangle, by running WalkPageElements with a visitor. A point hits an element only
 * when it lies in the element's page box. For text it must also lie in one of the runs, and for
 * anything but a path it must also lie in the clip; both tests use the point mapped back into the
 * content's own space. At the outermost call the page's content is held in a PageContentGuard and
 * the page number is pushed as the path's first step. Both are undone before returning, except
 * that a hit keeps the pushed step.
 */
#include "PageElementHitTest.h"

#include "GuardedHostCall.h"
#include "PageContentGuard.h"
#include "PageElementWalk.h"
#include "PluginStartup.h"
#include "ScreenDocData.h"

namespace {

// Host fixed values carry 16 fraction bits, so 0x18000 reads as 1.5.
double FixedToDouble(HostFixed f) {
    return f / 65536.0;
}

// Adding half with the sign of d and then truncating toward zero rounds to nearest, halves away
// from zero: 1.5 gives 98304 and -1.5 gives -98304.
HostFixed DoubleToFixed(double d) {
    return static_cast<HostFixed>(d * 65536.0 + (d < 0 ? -0.5 : 0.5));
}

// The page-space point in the space of the content the matrix maps to the page: text runs and
// clips are kept there. A matrix that cannot be inverted leaves the point as it is.
HostFixedPoint PointInContent(HostFixed h, HostFixed v, const HostFixedMatrix* matrix) {
    // Undoes the matrix: the translation is taken off first, then the point goes through the
    // inverse of the 2x2 part.
    if (matrix == nullptr)
        return {h, v};
    const double a = FixedToDouble(matrix->a), b = FixedToDouble(matrix->b);
    const double c = FixedToDouble(matrix->c), d = FixedToDouble(matrix->d);
    const double det = a * d - b * c;
    if (det == 0)
        return {h, v};
    const double x = FixedToDouble(h) - FixedToDouble(matrix->h);
    const double y = FixedToDouble(v) - FixedToDouble(matrix->v);
    // Example: a=d=2, b=c=0, h=10, v=0 and page point (14, 6) give x=4, y=6 and det=4, so the
    // content point is (2, 3).
    return {DoubleToFixed((d * x - c * y) / det), DoubleToFixed((a * y - b * x) / det)};
}

// Edges count as inside; the box is expected with bottom below top.
bool BoxHolds(const HostFixedRect& box, HostFixed h, HostFixed v) {
    return box.left <= h && h <= box.right && box.bottom <= v && v <= box.top;
}

bool AnyTextRunHolds(HostElement text, HostFixedPoint p) {
    const int32_t runs = HostPDFEditReadGetTextRunCount(text);
    for (int32_t run = 0; run < runs; ++run)
        if (HostPDFEditReadTextRunContainsPoint(text, 1, run, p.h, p.v))
            return true;
    return false;
}

// An element drawn through a clip is hit only where one of the clip's items lies.
bool ClipLetsThrough(HostElement element, HostFixedPoint p) {
    const HostClip clip = HostPDFEditReadGetElementClip(element);
    const int32_t items = clip == nullptr ? 0 : HostPDFEditReadGetClipItemCount(clip);
    if (items == 0)
        return true;
    for (int32_t i = 0; i < items; ++i)
        if (HostPDFEditReadClipItemContainsPoint(HostPDFEditReadGetClipItem(clip, i), p.h, p.v))
            return true;
    return false;
}

bool ElementHit(const WalkedElement& walked, HostFixed h, HostFixed v) {
    if (!BoxHolds(walked.box, h, v))
        return false;
    const HostFixedPoint inContent = PointInContent(h, v, walked.matrix);
    // The cheap box test above runs first; the run and clip tests need the point in content space.
    if (walked.type == HostElementText && !AnyTextRunHolds(walked.element, inContent))
        return false;
    // Paths pass without the clip test; text, images, shadings and the other leaf kind must also
    // pass the clip.
    return walked.type == HostElementPath || ClipLetsThrough(walked.element, inContent);
}

// Wholly inside, touching edges allowed.
bool BoxInside(const HostFixedRect& box, const HostFixedRect& rect) {
    return box.left >= rect.left && box.right <= rect.right && box.bottom >= rect.bottom &&
           box.top <= rect.top;
}

int32_t NextSerialOf(HostPageView pageView) {
    ScreenDocData* data = FindScreenDocData(HostAcroViewPageViewGetDocView(pageView));
    // A document with no screening data gets serial 0.
    return data == nullptr ? 0 : data->pObjectList->NextSerial();
}

HostLayerContext LayersOf(HostPage page) {
    return HostPDModelGetDocLayerContext(HostPDModelGetPageDocument(page));
}

} // namespace

bool HitTestPageElement(HostPageView pageView, HostFixed h, HostFixed v, ObjectPath* path,
                        SelectedObject* out, HostContent content, const HostFixedMatrix* matrix) {
    const HostPage page = HostAcroViewPageViewGetPage(pageView);
    if (page == nullptr)
        return false;
    const HostLayerContext layers = LayersOf(page);
    // Recursive callers pass their content; only the outer call acquires it and owns the page step
    // of the path.
    const bool outermost = content == nullptr;
    PageContentGuard held;
    if (outermost) {
        // Without the content there is nothing to walk: the point hits nothing.
        if (!GuardedHostCallWithAlert([&] {
                content = held.Content(page, HostPagePDEContentAcquire(page, gExtensionId));
            }) ||
            content == nullptr)
            return false;
        path->push_back(HostPDModelGetPageNumber(page));
    }
    // The walk goes from last element to first, so the first element whose visitor answers true is
    // the topmost one, and the walk stops there.
    const bool hit = WalkPageElements(layers, content, matrix, *path, [&](const WalkedElement& e) {
        if (!ElementHit(e, h, v))
            return false;
        out->path = *path;
        out->rcBBox = e.box;
        out->nSerial = NextSerialOf(pageView);
        return true;
    });
    if (outermost) {
        // The content is released before the path is touched. On a miss the page step is popped,
        // so the caller's path comes back as given.
        held.Release();
        if (!hit)
            path->pop_back();
    }
    return hit;
}

void CollectElementsInRect(HostPageView pageView, const HostFixedRect& rect, ObjectPath* path,
                           std::vector<SelectedObject*>* out, HostContent content,
                           const HostFixedMatrix* matrix) {
    const HostPage page = HostAcroViewPageViewGetPage(pageView);
    if (page == nullptr)
        return;
    const bool outermost = content == nullptr;
    PageContentGuard held;
    if (outermost) {
        // Unlike the hit test, this acquire has no guarded frame and no null check.
        content = held.Content(page, HostPagePDEContentAcquire(page, gExtensionId));
        path->push_back(HostPDModelGetPageNumber(page));
    }
    // The visitor always answers false, so every element is visited and the walk never stops
    // early.
    WalkPageElements(LayersOf(page), content, matrix, *path, [&](const WalkedElement& e) {
        if (BoxInside(e.box, rect))
            out->push_back(new SelectedObject{NextSerialOf(pageView), *path, e.box});
        return false;
    });
    if (outermost) {
        held.Release();
        path->pop_back();
    }
}
