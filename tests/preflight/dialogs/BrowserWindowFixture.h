// The browser window driven by the operator: the results dialog of a document, its check box
// "Individual Browser", and what the browser window's controls and rows show.
#pragma once

#include "PreflightHostFixture.h"

#include "CAVDocQMVDlgManager.h"
#include "CBrowserDlg.h"
#include "PreflightResourceIds.h"

#include "view/DrawingLog.h"

#include <win32/Operator.h>

#include <string>
#include <utility>
#include <vector>

struct BrowserRow {
    std::string caption;
    std::string value;
    bool operator==(const BrowserRow&) const = default;
};

class BrowserWindowTest : public PreflightHostTest {
protected:
    static win32::Target main(int id) {
        return win32::Target::dialog(IDD_PFMAIN_DIALOG).control(id);
    }
    static win32::Target browser(int id = 0) {
        win32::Target target = win32::Target::dialog(IDD_BROWSER_DIALOG);
        return id ? target.control(id) : target;
    }
    static void click(const win32::Target& target) { win32::perform(win32::op::click(target)); }

    CPFMainDlg& dialogOf(host::DocView& view) {
        view_ = &view;
        CPFMainDlg* dialog = g_pDlgManager->FindDlg(view.handle());
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Ticks "Individual Browser" and answers the browser window it shows.
    static CBrowserDlg& showBrowser(CPFMainDlg& dialog) {
        click(main(IDC_BROWSER_CHECK));
        EXPECT_NE(dialog.pBrowserDlg, nullptr);
        return *dialog.pBrowserDlg;
    }

    static std::string text(HWND dialog, int id) {
        char buffer[300] = {};
        GetDlgItemTextA(dialog, id, buffer, sizeof buffer);
        return buffer;
    }
    static bool enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)); }
    static bool visible(HWND dialog, int id) { return IsWindowVisible(GetDlgItem(dialog, id)); }
    // The information rows the browser window shows, in order.
    static std::vector<BrowserRow> shownRows(CBrowserDlg& b) {
        std::vector<BrowserRow> rows;
        for (int i = 0; i < PF_BROWSER_INFO_ROWS; ++i) {
            const int caption = IDC_BROWSER_INFO_CAPTION0 + 2 * i;
            if (visible(b.GetSafeHwnd(), caption))
                rows.push_back(
                    {text(b.GetSafeHwnd(), caption), text(b.GetSafeHwnd(), caption + 1)});
        }
        return rows;
    }
    // The left edges, in points, of the objects outlined now.
    static std::vector<int> outlined(CPFMainDlg& d) {
        std::vector<int> lefts;
        for (const PreflightHit& hit : d.drawnHits) {
            HostFixedRect box;
            HostPDFEditReadGetElementBBox(hit.element, &box);
            lefts.push_back(box.left / 0x10000);
        }
        return lefts;
    }
    // The last outline drawn in the page view and the device box of the object outlined now.
    std::pair<HostDevRect, HostDevRect> lastOutline(CPFMainDlg& d) const {
        HostDevRect drawn{};
        for (const host::DrawingEntry& e : view_->pageView().drawingLog())
            if (e.kind == host::DrawingEntry::RectOutline)
                drawn = e.rect;
        HostDevRect expected{};
        if (!d.drawnHits.empty()) {
            HostFixedRect box;
            HostPDFEditReadGetElementBBox(d.drawnHits.back().element, &box);
            HostAcroViewPageViewRectToDevice(view_->pageView().handle(), &box, &expected);
        }
        return {drawn, expected};
    }
    int shownPage() const { return HostAcroViewPageViewGetPageNum(view_->pageView().handle()); }
    static int windowHeight(HWND window) {
        RECT r;
        GetWindowRect(window, &r);
        return r.bottom - r.top;
    }

    // Three entries: 1.1 (a document fact), 4.1 (paths at x 100 and 300 on page 0 and at 200 on
    // page 2) and the notification 10.1 (a text on page 1).
    CPFMainDlg& openThreeEntries() {
        useLanguage(1);
        return dialogOf(
            open({{{"<< /Errors << /4 << /1 [0.5 2] >> /1 << /1 [4 1.3 1.6] >> >> >>", false,
                    "/HVPF << /4 [1] >> BDC 100 100 20 20 re f EMC\n"
                    "/HVPF << /4 [1] >> BDC 300 300 20 20 re f EMC\n"},
                   {"<< /Infos << /10 << /1 1 >> >> >>", false,
                    "/HVPF << /10 [1] >> BDC BT /F1 10 Tf 72 700 Td (Hi) Tj ET EMC\n"},
                   {"<< /Errors << /4 << /1 [0.5 1] >> >> >>", false,
                    "/HVPF << /4 [1] >> BDC 200 200 20 20 re f EMC\n"}},
                  {}},
                 "entries.pdf"));
    }

    host::DocView* view_ = nullptr;
};
