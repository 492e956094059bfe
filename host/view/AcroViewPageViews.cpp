// AcroView operations on page views: pages, zoom, conversions, scrolling and drawing.
#include "core/Errors.h"
#include "core/FaultInjection.h"
#include "core/StrictMode.h"
#include "doctables/CosObjects.h"
#include "document/Document.h"
#include "document/Pages.h"
#include "view/AcroViewOperations.h"
#include "view/Cursors.h"
#include "view/DocViews.h"
#include "view/FormTexts.h"
#include "view/PageViewProcedures.h"

#include <qpdf/QPDFExc.hh>

#include <cstdlib>

namespace host::acroview {

namespace {
// Resolves a page-view handle through docViews(), which raises ObjectNoLongerExists for a handle
// given out for a view that has since closed and BadParameter for one never given, so every
// operation below fails in the same way on a bad handle.
PageView& viewOf(HostPageView handle) {
    return docViews().pageView(handle);
}

// Turns a null pointer argument into a BadParameter raise and otherwise yields the pointee by
// reference, so a call can pass the result straight on as an argument.
template <class T> const T& required(const T* pointer) {
    if (pointer == nullptr)
        raise(BadParameter);
    return *pointer;
}
} // namespace

// Each operation first enters its fault point under its host entry name, before the handle is
// resolved or any argument is checked.
HostDocView PageViewGetDocView(HostPageView view) {
    faults().enter("HostAcroViewPageViewGetDocView");
    return viewOf(view).docView().handle();
}

// An empty document gives null instead of indexing its page list; otherwise the result is the page
// at the view's current page index.
HostPage PageViewGetPage(HostPageView view) {
    faults().enter("HostAcroViewPageViewGetPage");
    PageView& pageView = viewOf(view);
    Document& doc = pageView.docView().document();
    if (doc.pages().count() == 0)
        return nullptr;
    return doc.pages().at(pageView.currentPage()).handle();
}

int32_t PageViewGetPageNum(HostPageView view) {
    faults().enter("HostAcroViewPageViewGetPageNum");
    return viewOf(view).currentPage();
}

int32_t PageViewSetPageNum(HostPageView view, int32_t page) {
    faults().enter("HostAcroViewPageViewSetPageNum");
    return viewOf(view).setCurrentPage(page);
}

int32_t PageViewGetFirstVisiblePage(HostPageView view) {
    faults().enter("HostAcroViewPageViewGetFirstVisiblePage");
    return viewOf(view).layout().firstVisiblePage();
}

int32_t PageViewGetLastVisiblePage(HostPageView view) {
    faults().enter("HostAcroViewPageViewGetLastVisiblePage");
    return viewOf(view).layout().lastVisiblePage();
}

HostFixed PageViewGetZoom(HostPageView view) {
    faults().enter("HostAcroViewPageViewGetZoom");
    return viewOf(view).layout().zoom();
}

// The handle is resolved before the out pointer is checked, so a closed view raises its own error
// even when out is null.
void PageViewGetAperture(HostPageView view, HostDevRect* out) {
    faults().enter("HostAcroViewPageViewGetAperture");
    PageView& pageView = viewOf(view);
    required(out);
    *out = pageView.layout().aperture();
}

void PageViewDevicePointToPage(HostPageView view, int32_t x, int32_t y, HostFixedPoint* out) {
    faults().enter("HostAcroViewPageViewDevicePointToPage");
    PageView& pageView = viewOf(view);
    required(out);
    *out = pageView.layout().toPage(pageView.currentPage(), x, y);
}

// Both pointers must be non-null, with out checked first; the conversion always uses the view's
// current page, never a page chosen by the caller.
void PageViewDeviceRectToPage(HostPageView view, const HostDevRect* rect, HostFixedRect* out) {
    faults().enter("HostAcroViewPageViewDeviceRectToPage");
    PageView& pageView = viewOf(view);
    required(out);
    *out = pageView.layout().toPage(pageView.currentPage(), required(rect));
}

void PageViewRectToDevice(HostPageView view, const HostFixedRect* rect, HostDevRect* out) {
    faults().enter("HostAcroViewPageViewRectToDevice");
    PageView& pageView = viewOf(view);
    required(out);
    *out = pageView.layout().toDevice(pageView.currentPage(), required(rect));
}

void PageViewGoToPage(HostPageView view, int32_t page) {
    faults().enter("HostAcroViewPageViewGoToPage");
    viewOf(view).goToPage(page);
}

// The two unnamed flag parameters are ignored; only the rectangle and margin reach scrollToRect.
void PageViewScrollToRect(HostPageView view, const HostDevRect* rect, uint16_t, uint16_t,
                          int32_t margin) {
    faults().enter("HostAcroViewPageViewScrollToRect");
    viewOf(view).scrollToRect(required(rect), margin);
}

// Unlike the other rectangle operations, rect is not checked for null here and goes to invalidate
// as it is.
void PageViewInvalidateRect(HostPageView view, const HostDevRect* rect) {
    faults().enter("HostAcroViewPageViewInvalidateRect");
    viewOf(view).invalidate(rect);
}

// A call made while the view is already in a pass is reported to strict mode first; drawNow then
// runs after that report.
void PageViewDrawNow(HostPageView view) {
    faults().enter("HostAcroViewPageViewDrawNow");
    PageView& pageView = viewOf(view);
    if (pageView.inPass())
        strictMode().nestedDrawNow();
    pageView.drawNow();
}

void PageViewSetColor(HostPageView view, const HostColorValue* color) {
    faults().enter("HostAcroViewPageViewSetColor");
    viewOf(view).setColor(required(color));
}

// Nothing is drawn here: the outline is recorded as a DrawingEntry in the view's log. The dash
// array is copied only when the pointer is non-null and the count is positive, so a null dash or a
// count of 0 or less leaves the dash list empty.
void PageViewDrawRectOutline(HostPageView view, const HostDevRect* rect, int32_t lineWidth,
                             const HostFixed* dash, int32_t dashCount) {
    faults().enter("HostAcroViewPageViewDrawRectOutline");
    DrawingEntry entry{DrawingEntry::RectOutline, required(rect), lineWidth};
    if (dash != nullptr && dashCount > 0)
        entry.dash.assign(dash, dash + dashCount);
    viewOf(view).log(std::move(entry));
}

// The flags and the dash arguments are ignored; only the rectangle is logged.
void PageViewDrawRectHandles(HostPageView view, const HostDevRect* rect, uint16_t, uint16_t,
                             const HostFixed*, int32_t) {
    faults().enter("HostAcroViewPageViewDrawRectHandles");
    viewOf(view).log({DrawingEntry::RectHandles, required(rect)});
}

void PageViewDrawDragOutline(HostPageView view, const HostDevRect* rect) {
    faults().enter("HostAcroViewPageViewDrawDragOutline");
    viewOf(view).log({DrawingEntry::DragOutline, required(rect)});
}

// The checks run in this order: handle, then object type, then rectangle. So a non-stream form
// with a null rect raises WrongObjectType rather than BadParameter.
void PageViewDrawCosObj(HostPageView view, HostCosObj form, const HostDevRect* rect) {
    faults().enter("HostAcroViewPageViewDrawCosObj");
    PageView& pageView = viewOf(view);
    CosRef ref = cosRef(form);
    if (!ref.object.isStream())
        raise(WrongObjectType);
    DrawingEntry entry{DrawingEntry::CosForm, required(rect)};
    const FormText* text = nullptr;
    try {
        // The form's text comes from the document's "view.formTexts" part. Any std::exception
        // thrown while reading it is reported as FileError.
        text = &ref.doc->part<FormTexts>("view.formTexts").of(ref.doc->cos(), ref.object);
    } catch (const std::exception&) {
        raise(FileError);
    }
    // The entry keeps its own copies of the form's content, dictionary and resources, so nothing
    // in the log points back into the FormText.
    entry.content = text->content;
    entry.dictionary = text->dictionary;
    entry.resources = text->resources;
    pageView.log(std::move(entry));
}

// Normalises the rectangle so either corner order works, then returns one of three kinds of
// answer. It returns -1 for a point outside the rectangle grown by 3 on each side. It returns 1 to
// 4 for a point within 3 of a corner, clockwise from the top-left. It returns 0 anywhere else
// inside. Example: left 10, top 20, right 110, bottom 80. The point (112,18) gives 2, (60,50)
// gives 0 and (114,50) gives -1. The flag parameter is ignored.
int16_t DevRectHitHandle(const HostDevRect* rect, uint16_t, int32_t x, int32_t y) {
    faults().enter("HostAcroViewDevRectHitHandle");
    const HostDevRect& r = required(rect);
    const int32_t left = std::min(r.left, r.right), right = std::max(r.left, r.right);
    const int32_t top = std::min(r.top, r.bottom), bottom = std::max(r.top, r.bottom);
    if (x < left - 3 || x > right + 3 || y < top - 3 || y > bottom + 3)
        return -1;
    auto near = [](int32_t a, int32_t b) { return std::abs(a - b) <= 3; };
    // The first corner that matches wins. Corners overlap only when a side is 6 or shorter; for a
    // rectangle 4 wide, a point near both top corners gives 1.
    if (near(x, left) && near(y, top))
        return 1;
    if (near(x, right) && near(y, top))
        return 2;
    if (near(x, right) && near(y, bottom))
        return 3;
    if (near(x, left) && near(y, bottom))
        return 4;
    return 0;
}

// Each registration stores a (procedure, client data) pair in the drawing list.
void RegisterPageViewDrawing(HostCallback proc, void* clientData) {
    faults().enter("HostAcroViewRegisterPageViewDrawing");
    pageViewProcedures().drawing.add(proc, clientData);
}

// This takes only the procedure and goes through removeAll. The Data variant below removes only
// the registration that matches both values.
void UnregisterPageViewDrawing(HostCallback proc) {
    faults().enter("HostAcroViewUnregisterPageViewDrawing");
    pageViewProcedures().drawing.removeAll(proc);
}

void UnregisterPageViewDrawingData(HostCallback proc, void* clientData) {
    faults().enter("HostAcroViewUnregisterPageViewDrawingData");
    pageViewProcedures().drawing.remove(proc, clientData);
}

// The cursor, click and key-down lists each unregister by the same (procedure, client data) pair
// that was registered.
void RegisterPageViewAdjustCursor(HostCallback proc, void* clientData) {
    faults().enter("HostAcroViewRegisterPageViewAdjustCursor");
    pageViewProcedures().adjustCursor.add(proc, clientData);
}

void UnregisterPageViewAdjustCursor(HostCallback proc, void* clientData) {
    faults().enter("HostAcroViewUnregisterPageViewAdjustCursor");
    pageViewProcedures().adjustCursor.remove(proc, clientData);
}

void RegisterPageViewClicks(HostCallback proc, void* clientData) {
    faults().enter("HostAcroViewRegisterPageViewClicks");
    pageViewProcedures().clicks.add(proc, clientData);
}

void UnregisterPageViewClicks(HostCallback proc, void* clientData) {
    faults().enter("HostAcroViewUnregisterPageViewClicks");
    pageViewProcedures().clicks.remove(proc, clientData);
}

void RegisterPageViewKeyDown(HostCallback proc, void* clientData) {
    faults().enter("HostAcroViewRegisterPageViewKeyDown");
    pageViewProcedures().keyDown.add(proc, clientData);
}

void UnregisterPageViewKeyDown(HostCallback proc, void* clientData) {
    faults().enter("HostAcroViewUnregisterPageViewKeyDown");
    pageViewProcedures().keyDown.remove(proc, clientData);
}

} // namespace host::acroview
