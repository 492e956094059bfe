// Brevolt with the page of colorant objects open, the operator picking objects with the
// pointer tool and opening the object dialogs by their commands. Pages are 612 x 792 points
// shown at one pixel per point, so a page point (h, v) is the device point (h, 792 - v).
#pragma once

#include "OpenDialogChecks.h"
#include "ScreenHostFixture.h"

#include "CKelvostSettingsDlg.h"
#include "ObjectDialogIds.h"
#include "ScreenTools.h"

#include "view/Input.h"
#include "view/Menus.h"
#include "view/PageView.h"

#include <win32/MessageBoxLog.h>
#include <win32/Operator.h>
#include <win32/PopupMenuLog.h>

#include <afxwin.h>

#include <string>
#include <utility>
#include <vector>

// Points inside the objects of the colorant page (ScreenFixtures.h).
struct PagePoint {
    int32_t h, v;
};
inline constexpr PagePoint kGoldPath{35, 35};    // [0,0] filled in Gold
inline constexpr PagePoint kSilverPath{95, 11};  // [0,1] stroked in Silver
inline constexpr PagePoint kBothPath{155, 35};   // [0,2] Varnish filled, Silver stroked
inline constexpr PagePoint kTextRuns{13, 203};   // [0,4] Gold and Silver
inline constexpr PagePoint kShading{60, 350};    // [0,5]
inline constexpr PagePoint kRgbPath{310, 20};    // [0,8]
inline constexpr PagePoint kTealImage{305, 305}; // [0,9]

// The object list of an open dialog, and the texts of a row's first cells.
inline CListCtrl& List(HWND dialog) {
    return *static_cast<CListCtrl*>(CWnd::FromHandlePermanent(GetDlgItem(dialog, IDC_OBJECT_LIST)));
}
inline std::vector<std::string> Row(HWND dialog, int row, int columns) {
    std::vector<std::string> cells;
    for (int column = 0; column < columns; ++column)
        cells.push_back(static_cast<const char*>(List(dialog).GetItemText(row, column)));
    return cells;
}

class ObjectDialogTest : public ScreenHostTest {
protected:
    void SetUp() override {
        ScreenHostTest::SetUp();
        loadServerTables();
        view_ = &host::docViews().open(colorantPdf());
        win32::clearMessageBoxLog();
        win32::clearPopupMenuLog();
    }
    void TearDown() override {
        for (const std::string& action : win32::operatorQueue().pending())
            ADD_FAILURE() << "left in the queue: " << action;
        win32::operatorQueue().clear();
        DestroyModelessSettingsDlg();
        ScreenHostTest::TearDown();
    }

    HostDocView vh() { return view_->handle(); }
    ScreenDocData& data() { return *FindScreenDocData(vh()); }
    std::vector<ObjectPath> picked() {
        std::vector<ObjectPath> paths;
        for (const SelectedObject* pick : *data().pSelection)
            paths.push_back(pick->path);
        return paths;
    }
    // Picks the objects under the points with the pointer tool, the first one alone.
    void pick(std::initializer_list<PagePoint> points) { pick(std::vector<PagePoint>(points)); }
    void pick(const std::vector<PagePoint>& points) {
        HostAcroViewSetActiveTool(&g_ScreenPointerTool, 1);
        uint32_t modifiers = 0;
        for (const PagePoint& point : points) {
            host::input().click(view_->pageView(), point.h, 792 - point.v, modifiers);
            modifiers = host::kShiftKey;
        }
    }
    void queue(std::unique_ptr<win32::OperatorAction> action) {
        win32::operatorQueue().push(std::move(action));
    }
    void inspect(int dialogId, std::function<void(HWND)> check) {
        QueueInspection(dialogId, std::move(check));
    }
    bool choose(const char* itemName) {
        return host::menus().choose(host::menus().findItem(itemName));
    }

    host::DocView* view_ = nullptr;
};
