// Outlines of the objects found, drawn at once and again at every repaint of the page view.
#include "CPFMainDlg.h"

#include "GuardedHostCall.h"
#include "PluginStartup.h"

namespace {

// Draws coloured outlines around found objects on the page view. One host callback is created on
// first use and cached here. Each dialog registers it with itself as client data. On every
// repaint, PreflightPageViewDrawProc passes the page view to the dialog whose document it shows,
// and DrawHighlights outlines again each hit in drawnHits that lies on that page. DrawHit adds a
// hit and outlines it at once, scrolling to it. InvalidateDrawnHits redraws the old boxes so that
// outlines no longer wanted disappear.
HostCallback g_PreflightDrawCallback = nullptr;

void ShowRefreshError(int32_t) {
    HostAcroViewAlertNote("Failed to refresh page view!");
}

} // namespace

HostCallback PreflightDrawCallback() {
    if (!g_PreflightDrawCallback)
        g_PreflightDrawCallback = HostCoreCreateCallback(
            gExtensionId, reinterpret_cast<HostCallback>(PreflightPageViewDrawProc));
    return g_PreflightDrawCallback;
}

void ResetPreflightDrawCallback() {
    // Only the cached handle is forgotten; the next PreflightDrawCallback call creates a new
    // callback.
    g_PreflightDrawCallback = nullptr;
}

void PreflightPageViewDrawProc(HostPageView pageView, const HostDevRect*, void* clientData) {
    auto* dialog = static_cast<CPFMainDlg*>(clientData);
    // One callback serves every dialog, so the document-view test keeps a dialog from outlining on
    // another document's page view.
    if (dialog && HostAcroViewPageViewGetDocView(pageView) == dialog->avDoc)
        dialog->DrawHighlights(pageView);
}

void CPFMainDlg::RegisterDrawProc() {
    if (bDrawProcRegistered)
        return;
    // Each dialog registers under its own client data, so taking one registration away leaves
    // the outlines of the other documents in place.
    HostAcroViewRegisterPageViewDrawing(PreflightDrawCallback(), this);
    // The flag stops a second registration of the same dialog and lets UnregisterDrawProc return
    // early when nothing is registered.
    bDrawProcRegistered = 1;
}

void CPFMainDlg::UnregisterDrawProc() {
    if (!bDrawProcRegistered)
        return;
    HostAcroViewUnregisterPageViewDrawingData(PreflightDrawCallback(), this);
    bDrawProcRegistered = 0;
}

HostPageView CPFMainDlg::PageView() const {
    return HostAcroViewDocViewGetPageView(avDoc);
}

const HostColorValue& CPFMainDlg::SeverityColor(int severity) const {
    // Any severity other than error or warning is drawn in the notification colour.
    return severity == SeverityError     ? errorColor
           : severity == SeverityWarning ? warningColor
                                         : notificationColor;
}

bool CPFMainDlg::ObjectDeviceBox(HostPageView pageView, const PreflightHit& hit, HostDevRect& box) {
    HostFixedRect rect;
    const int32_t runs = HostPDFEditReadGetElementType(hit.element) == HostElementText
                             ? HostPDFEditReadGetTextRunCount(hit.element)
                             : 0;
    // Text with no runs, and every other element, uses the element's own bounding box.
    if (runs > 0) {
        // From the left edge of the first run to the right edge of the last.
        HostPDFEditReadGetTextRunBBox(hit.element, 1, 0, &rect);
        if (runs > 1) {
            HostFixedRect last;
            HostPDFEditReadGetTextRunBBox(hit.element, 1, runs - 1, &last);
            // With three runs, the box is run 0's box with its right edge taken from run 2; its
            // top and bottom stay those of run 0.
            rect.right = last.right;
        }
    } else {
        HostPDFEditReadGetElementBBox(hit.element, &rect);
    }
    // When the hit carries matrices, the first one transforms the box before it is converted to
    // device coordinates.
    if (!hit.matrices.empty()) {
        HostFixedRect mapped;
        HostAcroSupportTransformRect(&mapped, &hit.matrices.front(), &rect);
        rect = mapped;
    }
    HostAcroViewPageViewRectToDevice(pageView, &rect, &box);
    return true;
}

void CPFMainDlg::OutlineHit(HostPageView pageView, int severity, const PreflightHit& hit,
                            bool scroll) {
    HostAcroViewPageViewSetColor(pageView, &SeverityColor(severity));
    HostDevRect box;
    ObjectDeviceBox(pageView, hit, box);
    if (scroll) {
        HostAcroViewPageViewScrollToRect(pageView, &box, 1, 1, 5);
        // The scroll moved the page under the view: the outline goes where the object is now.
        ObjectDeviceBox(pageView, hit, box);
    }
    // A nonzero line type draws with the four-entry dash pattern; zero draws a solid line.
    HostAcroViewPageViewDrawRectOutline(
        pageView, &box, nLineWidth, nLineType != 0 ? dashPattern : nullptr, nLineType != 0 ? 4 : 0);
}

void CPFMainDlg::DrawHit(int severity, const PreflightHit& hit, bool add) {
    GuardedHostCall(
        [&] {
            // In One and None modes the earlier outlines are erased and dropped, so drawnHits
            // keeps only the newest hit. In Page mode, hits add up and each one found stays
            // outlined.
            if (nHighlightMode == HighlightNone || nHighlightMode == HighlightOne) {
                UnregisterDrawProc();
                InvalidateDrawnHits();
                drawnHits.clear();
            }
            // Only One mode registers again here; None stays unregistered, so repaints draw
            // nothing.
            if (nHighlightMode == HighlightOne)
                RegisterDrawProc();
            if (nHighlightMode != HighlightNone)
                OutlineHit(PageView(), severity, hit, true);
            drawnHits.push_back(hit);
            if (add) {
                hits.push_back(hit);
                ++nCurrentHit;
            }
            // In Page mode, the pane is not rewritten for each hit found.
            if (nHighlightMode != HighlightPage)
                ShowElementInfo(hit.element);
            ShowBlendingColorSpace();
        },
        [](int32_t) { HostAcroViewAlertNote("Failed to draw element highlight!"); });
}

void CPFMainDlg::DrawHighlights(HostPageView pageView) {
    // Without a selected result there is no severity to colour the outlines, so nothing is drawn.
    if (drawnHits.empty() || !pSelectedResult)
        return;
    GuardedHostCall(
        [&] {
            const int page = HostAcroViewPageViewGetPageNum(pageView);
            for (const PreflightHit& hit : drawnHits)
                if (hit.nPage == page)
                    OutlineHit(pageView, pSelectedResult->nSeverity, hit, false);
        },
        ShowRefreshError);
}

void CPFMainDlg::InvalidateDrawnHits() {
    if (drawnHits.empty() || !avDoc)
        return;
    GuardedHostCall(
        [&] {
            HostPageView view = PageView();
            for (const PreflightHit& hit : drawnHits) {
                HostDevRect box;
                ObjectDeviceBox(view, hit, box);
                HostAcroViewPageViewInvalidateRect(view, &box);
            }
            // Repaints at once, so the invalidated boxes are redrawn before the caller changes
            // drawnHits or registers again.
            HostAcroViewPageViewDrawNow(view);
        },
        ShowRefreshError);
}
