// Brevolt in the host with a document of known objects open, the operator picking them with
// the tools. Pages are 612 x 792 points shown at one pixel per point, so a page point (h, v)
// of the first page is the device point (h, 792 - v).
#pragma once

#include "ScreenHostFixture.h"

#include "ScreenPreferences.h"
#include "ScreenTools.h"

#include "document/Document.h"
#include "document/Layers.h"
#include "view/Input.h"
#include "view/PageView.h"

#include <qpdf/QPDFPageDocumentHelper.hh>

#include <string>
#include <vector>

// The objects of the page, by path (topmost last):
//  [0,0] path 50..150 x 50..150
//  [0,1] path 180..220 x 590..630, under the gap between the runs of [0,2]
//  [0,2] text of two runs at baseline 600: "AB" from 50, "CD" from 350
//  [0,3] form holding [0,3,0], a path drawn at 310..360 x 310..360 through the form's matrix
//  [0,4] container in the layer "Layer", holding the path [0,4,0] at 400..500 x 50..150
//  [0,5] image at 380..480 x 380..480 clipped to 400..450 x 400..450
inline const fixtures::ContentPage kPickPage = {
    "picks",
    {"0 0 1 rg 50 50 100 100 re f\n"
     "0 1 0 rg 180 590 40 40 re f\n"
     "BT /F1 20 Tf 50 600 Td (AB) Tj 300 0 Td (CD) Tj ET\n"
     "q 1 0 0 1 300 300 cm /Fm2 Do Q\n"
     "/OC /OC1 BDC 1 0 0 rg 400 50 100 100 re f EMC\n"
     "q 400 400 50 50 re W n 100 0 0 100 380 380 cm /Im1 Do Q\n"}};

class PickingTest : public ScreenHostTest {
protected:
    void SetUp() override {
        ScreenHostTest::SetUp();
        g_HighlightPrefs = HighlightSettings{};
        view_ = &host::docViews().open(contentPdf({kPickPage, kPickPage}, "picks.pdf"));
    }
    void TearDown() override {
        g_HighlightPrefs = HighlightSettings{};
        ScreenHostTest::TearDown();
    }

    host::PageView& pv() { return view_->pageView(); }
    HostPageView pvh() { return pv().handle(); }
    ScreenDocData& data() { return *FindScreenDocData(view_->handle()); }

    // The paths picked, in selection order.
    std::vector<ObjectPath> picked() {
        std::vector<ObjectPath> paths;
        for (const SelectedObject* pick : *data().pSelection)
            paths.push_back(pick->path);
        return paths;
    }

    void useTool(HostToolRec& tool) { HostAcroViewSetActiveTool(&tool, 1); }
    // A click at the page point of the first page.
    void clickAt(int32_t h, int32_t v, uint32_t modifiers = 0) {
        host::input().click(pv(), h, 792 - v, modifiers);
    }
    // A rectangle dragged between two page points of the first page.
    void dragOver(int32_t h1, int32_t v1, int32_t h2, int32_t v2, uint32_t modifiers = 0) {
        host::input().pressAndDrag(pv(), h1, 792 - v1, {{h2, 792 - v2}}, modifiers);
    }

    // The outlines the last drawing pass drew.
    std::vector<host::DrawingEntry> outlinesOfLastPass() {
        const auto& log = pv().drawingLog();
        std::vector<host::DrawingEntry> outlines;
        for (const host::DrawingEntry& entry : log) {
            if (entry.kind == host::DrawingEntry::PassBegin)
                outlines.clear();
            else if (entry.kind == host::DrawingEntry::RectOutline)
                outlines.push_back(entry);
        }
        return outlines;
    }
    // A fresh pass of the whole view.
    std::vector<host::DrawingEntry> redrawnOutlines() {
        HostAcroViewPageViewDrawNow(pvh());
        return outlinesOfLastPass();
    }
    // Where the host shows a page-space box of the current page.
    HostDevRect onDevice(const HostFixedRect& box) {
        HostDevRect rect{};
        HostAcroViewPageViewRectToDevice(pvh(), &box, &rect);
        return rect;
    }

    // Hides the optional-content group "Layer" of the page's resources.
    void hideLayer() {
        QPDFObjectHandle group = QPDFPageDocumentHelper(view_->document().qpdf())
                                     .getAllPages()
                                     .at(0)
                                     .getObjectHandle()
                                     .getKey("/Resources")
                                     .getKey("/Properties")
                                     .getKey("/OC1");
        view_->document().layers().context().set(group, false);
    }
    // An annotation over the page rectangle of the first page.
    void addAnnotation(const char* rect) {
        QPDFPageDocumentHelper(view_->document().qpdf())
            .getAllPages()
            .at(0)
            .getObjectHandle()
            .replaceKey("/Annots", QPDFObjectHandle::parse(std::string("[<< /Type /Annot "
                                                                       "/Subtype /Square /Rect ") +
                                                           rect + " >>]"));
    }

    host::DocView* view_ = nullptr;
};
