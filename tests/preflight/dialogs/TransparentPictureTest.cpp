// The severity icons of the results dialog: bitmaps painted with white left transparent over the
// control's own background, "ERROR!" for a bitmap that does not exist, nothing leaked by painting.
#include "PreflightHostFixture.h"

#include "CAVDocQMVDlgManager.h"
#include "PreflightResourceIds.h"

#include <win32/GdiLog.h>
#include <win32/Operator.h>

#include <string>

namespace {

bool painted(HWND control, const std::string& function, const std::string& arguments) {
    for (const win32::GdiCall& call : win32::gdiCallsOn(control))
        if (call.function == function && call.arguments.find(arguments) != std::string::npos)
            return true;
    return false;
}

class TransparentPicture : public PreflightHostTest {
protected:
    CPFMainDlg& openDialog() {
        host::DocView& view = open(fixtures::preflightSample());
        CPFMainDlg* dialog = g_pDlgManager->FindDlg(view.handle());
        EXPECT_NE(dialog, nullptr);
        win32::perform(win32::op::waitUntilIdle());
        return *dialog;
    }
};

TEST_F(TransparentPicture, SeverityIconsLeaveTheirWhiteTransparent) {
    CPFMainDlg& d = openDialog();
    struct Case {
        CTransparentPic& icon;
        UINT bitmap;
        COLORREF centre;
    };
    const Case cases[] = {
        {d.m_errorIcon, IDB_SEVERITY_ERROR, RGB(255, 0, 0)},
        {d.m_warningIcon, IDB_SEVERITY_WARNING, RGB(255, 0, 255)},
        {d.m_notificationIcon, IDB_SEVERITY_NOTIFICATION, RGB(0, 0, 255)},
    };
    for (const Case& c : cases) {
        HWND icon = c.icon.GetSafeHwnd();
        EXPECT_EQ(c.icon.nBitmapId, c.bitmap);
        // The static's own picture style is gone: the class paints the picture.
        EXPECT_NE(GetWindowLongA(icon, GWL_STYLE) & SS_TYPEMASK, SS_BITMAP);
        EXPECT_TRUE(painted(icon, "TransparentBlt", "0, 0, 16, 16, RGB(255, 255, 255)"))
            << c.bitmap;
        const win32::Raster* raster = win32::windowRaster(icon);
        ASSERT_NE(raster, nullptr);
        EXPECT_EQ(raster->pixel(8, 8), c.centre) << c.bitmap;
        // The white corner of the bitmap shows the control's background.
        const COLORREF background = raster->pixel(15, 15);
        EXPECT_NE(background, RGB(255, 255, 255)) << c.bitmap;
        EXPECT_EQ(raster->pixel(0, 0), background) << c.bitmap;
    }
}

TEST_F(TransparentPicture, AMissingBitmapShowsErrorAndPaintingLeaksNothing) {
    CPFMainDlg& d = openDialog();
    struct Case {
        UINT bitmap;
        bool error;
    };
    for (Case c : {Case{9999, true}, Case{IDB_SEVERITY_WARNING, false}}) {
        win32::clearGdiJournal();
        d.m_errorIcon.SetBitmap(c.bitmap);
        win32::perform(win32::op::waitUntilIdle());
        HWND icon = d.m_errorIcon.GetSafeHwnd();
        EXPECT_EQ(painted(icon, "TextOut", "1, 1, \"ERROR!\""), c.error) << c.bitmap;
        EXPECT_EQ(painted(icon, "TransparentBlt", ""), !c.error) << c.bitmap;
        // Repainting gives back every bitmap and context it made.
        const size_t bitmaps = win32::liveGdiObjects(win32::GdiKind::Bitmap);
        const size_t contexts = win32::liveGdiObjects(win32::GdiKind::DeviceContext);
        for (int i = 0; i < 3; ++i) {
            d.m_errorIcon.Invalidate();
            d.m_errorIcon.UpdateWindow();
        }
        EXPECT_EQ(win32::liveGdiObjects(win32::GdiKind::Bitmap), bitmaps) << c.bitmap;
        EXPECT_EQ(win32::liveGdiObjects(win32::GdiKind::DeviceContext), contexts) << c.bitmap;
    }
    // Setting the same bitmap again asks for no repaint.
    win32::clearGdiJournal();
    d.m_errorIcon.SetBitmap(IDB_SEVERITY_WARNING);
    win32::perform(win32::op::waitUntilIdle());
    EXPECT_TRUE(win32::gdiCallsOn(d.m_errorIcon.GetSafeHwnd()).empty());
}

} // namespace
