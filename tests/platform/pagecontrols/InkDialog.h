// A dialog with a tab control whose pages are child dialogs, a trackbar, a progress bar and a
// list view with a tooltip, as MFC code builds them; it writes down what its controls report.
#pragma once

#include "../dialogs/TestDialogs.h"

#include <afx.h>

#include <string>
#include <vector>

// Resource ids of the main ink dialog and of the page template that both tab pages use.
constexpr int inkDialog = 304, inkPage = 305;
constexpr int pageTabs = 1401, fillSlider = 1402, doneBar = 1403, inkList = 1404;
constexpr int pageEdit = 1410;

// Must run before the dialog is created from inkDialog. It registers the main template, holding a
// tab control, trackbar, progress bar, report list view and OK, and the page template, which holds
// one edit.
inline void registerInkDialog() {
    const DWORD child = WS_CHILD | WS_VISIBLE;
    win32::DialogTemplate ink;
    ink.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
    ink.caption = "Inks";
    ink.cx = 300;
    ink.cy = 200;
    ink.controls = {
        {pageTabs, WC_TABCONTROLA, child | WS_TABSTOP, 0, "", 4, 4, 200, 80, {}},
        {fillSlider, TRACKBAR_CLASSA, child | WS_TABSTOP, 0, "", 4, 90, 120, 16, {}},
        {doneBar, PROGRESS_CLASSA, child, 0, "", 4, 110, 120, 10, {}},
        {inkList, WC_LISTVIEWA, child | WS_TABSTOP | LVS_REPORT, 0, "", 130, 90, 160, 80, {}},
        {IDOK, "Button", child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, "OK", 240, 180, 50, 14, {}},
    };
    // The page has no WS_VISIBLE; SetWindowPos flags in OnInitDialog decide which page shows.
    win32::DialogTemplate page;
    page.style = WS_CHILD;
    page.cx = 100;
    page.cy = 40;
    page.controls = {{pageEdit, "Edit", child | WS_TABSTOP, 0, "", 4, 4, 60, 12, {}}};
    win32::resourcesOf(testModule()).dialog(inkDialog, ink).dialog(inkPage, page);
}

// A function-local static, so every file that includes this header shares one list; the fixture
// clears it after creating the dialog.
inline std::vector<std::string>& inkNotes() {
    static std::vector<std::string> lines;
    return lines;
}

// The tab sheet: after the control's own click handling, shows the page of the focus tab.
class PageSheet : public CTabCtrl {
public:
    // Filled by OnInitDialog, before any click can reach OnLButtonDown, which uses both entries.
    CDialog* pages[2] = {nullptr, nullptr};
    void OnLButtonDown(UINT, POINT) override {
        // The control's own handling runs first, so its selection change and notifications come
        // before the page switch, giving "selchanging 0", "selchange 1", then "sheet sees 1".
        Default();
        inkNotes().push_back("sheet sees " + std::to_string(GetCurFocus()));
        for (int i = 0; i < 2; ++i)
            pages[i]->ShowWindow(i == GetCurFocus() ? SW_SHOW : SW_HIDE);
    }
};

class InkDlg : public CDialog {
public:
    InkDlg() : CDialog(inkDialog) {}
    PageSheet sheet;
    CDialog first{inkPage}, second{inkPage};
    CListCtrl list;
    CToolTipCtrl tips;
    int fill = 35;

    // DDX_Control subclasses the tab control and the list on the first exchange, which is what
    // routes clicks to PageSheet. DDX_Slider puts fill into the trackbar at init and reads it back
    // on save.
    void DoDataExchange(CDataExchange* exchange) override {
        DDX_Control(exchange, pageTabs, sheet);
        DDX_Control(exchange, inkList, list);
        DDX_Slider(exchange, fillSlider, fill);
    }
    BOOL OnInitDialog() override {
        // The base OnInitDialog runs the data exchange, so sheet and list are bound before they
        // are used below.
        CDialog::OnInitDialog();
        sheet.InsertItem(0, "Trapping");
        sheet.InsertItem(1, "Zones");
        RECT tab, client;
        // The pages sit one pixel under the first tab's rectangle; for a tab of (2, 2, 62, 22), a
        // page's top-left lands at (2, 23) in the sheet.
        sheet.GetItemRect(0, &tab);
        sheet.GetClientRect(&client);
        sheet.pages[0] = &first;
        sheet.pages[1] = &second;
        for (CDialog* page : sheet.pages) {
            page->Create(inkPage, &sheet);
            // Width is client.right - tab.left - 1 and height is client.bottom - tab.bottom - 2;
            // only the first page is shown.
            page->SetWindowPos(&wndTop, tab.left, tab.bottom + 1, client.right - tab.left - 1,
                               client.bottom - tab.bottom - 2,
                               page == &first ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
        }
        list.InsertColumn(0, "Colorant", LVCFMT_LEFT, 100);
        for (const char* name : {"Cyan", "Magenta", "Yellow"})
            list.InsertItem(list.GetItemCount(), name);
        // PreTranslateMessage relays only once m_hWnd is set, so messages before this point are
        // not relayed.
        tips.Create(this);
        tips.Activate(TRUE);
        tips.AddTool(&list, "placeholder");
        // Logs each trackbar scroll as "hscroll" followed by its code and position.
        OnMessage(WM_HSCROLL, [](WPARAM wParam, LPARAM) {
            inkNotes().push_back("hscroll " + std::to_string(LOWORD(wParam)) + " " +
                                 std::to_string(HIWORD(wParam)));
            return 0;
        });
        return TRUE;
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        // At TCN_SELCHANGING GetCurSel still reports the old tab, and at TCN_SELCHANGE the new
        // one.
        if (header->code == TCN_SELCHANGING || header->code == TCN_SELCHANGE)
            inkNotes().push_back(
                std::string(header->code == TCN_SELCHANGING ? "selchanging " : "selchange ") +
                std::to_string(sheet.GetCurSel()));
        return CDialog::OnNotify(wParam, lParam, result);
    }
    // Every message is relayed to the tooltip; over the list the tip names the row's colorant.
    BOOL PreTranslateMessage(MSG* msg) override {
        if (tips.m_hWnd)
            tips.RelayEvent(msg);
        // On mouse moves over the list, the cursor is hit-tested in list coordinates. The tip
        // shows the row's first column, or empty text when no row is hit.
        if (msg->message == WM_MOUSEMOVE) {
            POINT cursor;
            GetCursorPos(&cursor);
            CWnd* under = CWnd::WindowFromPoint(cursor);
            if (under && under->m_hWnd == list.m_hWnd) {
                list.ScreenToClient(&cursor);
                int row = list.HitTest(cursor);
                tips.UpdateTipText(row >= 0 ? static_cast<LPCSTR>(list.GetItemText(row, 0)) : "",
                                   &list);
            }
        }
        // Handing on to the base keeps the dialog's own keyboard handling.
        return CDialog::PreTranslateMessage(msg);
    }
};
