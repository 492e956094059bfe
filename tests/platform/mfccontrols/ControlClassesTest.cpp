#include "../dialogs/TestDialogs.h"
#include "../windows/StandInFixture.h"

#include <afxwin.h>

#include "HeldBytes.h"
#include "win32/GdiLog.h"
#include "win32/Operator.h"
#include "win32/OperatorError.h"

#include <algorithm>
#include <vector>

using win32::Target;
namespace op = win32::op;

namespace {

// The operator reaches controls through this target, settings.control(id), inside whichever
// settings dialog is open at the time.
const Target settings = Target::dialog(settingsDialog);
// Three distinct colours, so one sampled pixel tells which of the three bitmaps was drawn.
constexpr COLORREF upColour = RGB(0, 128, 0), pushedColour = RGB(0, 0, 200),
                   disabledColour = RGB(128, 128, 128);

class ControlClassesTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        registerTestDialogs();
        // Builds an 8×8 bitmap in which every pixel is the given colour; the width of 8 is checked
        // again when the static test reads the bitmap back.
        auto solid = [](COLORREF colour) {
            return win32::BitmapResource::drawn(8, 8, [colour](int, int) { return colour; });
        };
        // These names are what LoadBitmaps and LoadBitmap("UP") look up later; any name not
        // registered here, such as "MISSING", fails to load.
        win32::resourcesOf(testModule())
            .bitmap("UP", solid(upColour))
            .bitmap("UPD", solid(pushedColour))
            .bitmap("UPX", solid(disabledColour));
    }
};

// Records what reaches it and whether it was already the window's object at WM_CREATE.
class CreationProbe : public CWnd {
public:
    // Becomes true only if FromHandlePermanent already maps m_hWnd to this very object when
    // WM_CREATE arrives, and a create struct came with it.
    bool permanentAtCreate = false;
    // Returned from OnCreate; the test sets -1 to make creation fail.
    int createAnswer = 0;
    int OnCreate(LPCREATESTRUCTA create) override {
        permanentAtCreate = FromHandlePermanent(m_hWnd) == this && create != nullptr;
        return createAnswer;
    }
};

TEST_F(ControlClassesTest, CreateAttachesTheObjectBeforeWmCreate) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "Static", "parent", WS_POPUP | WS_VISIBLE, {0, 0, 200, 100},
                                nullptr, 0));
    CreationProbe probe;
    // The last argument becomes the control id, and parent.GetDlgItem(40) must return the
    // permanent object itself, not a temporary.
    ASSERT_TRUE(probe.Create("Static", "probe", WS_VISIBLE, {5, 5, 50, 20}, &parent, 40));
    EXPECT_TRUE(probe.permanentAtCreate);
    EXPECT_EQ(probe.GetDlgCtrlID(), 40);
    EXPECT_EQ(parent.GetDlgItem(40), &probe);

    CreationProbe refused;
    refused.createAnswer = -1;
    // An OnCreate answer of -1 makes Create return false, clears m_hWnd, and leaves no child with
    // id 41 under the parent.
    EXPECT_FALSE(refused.Create("Static", "", WS_VISIBLE, {0, 0, 10, 10}, &parent, 41));
    EXPECT_EQ(refused.m_hWnd, nullptr);
    EXPECT_EQ(::GetDlgItem(parent, 41), nullptr);
    // Destroying the parent also destroys the probe's window, and the probe object is detached, so
    // its m_hWnd reads null afterwards.
    parent.DestroyWindow();
    EXPECT_EQ(probe.m_hWnd, nullptr);
}

// Temporary objects made for windows no object of the program stands for (a control reached
// by its handle) stand for their window while it lives and do not add up once it is destroyed:
// dialogs opened and closed for a whole run hold those of their live windows only.
TEST_F(ControlClassesTest, TemporaryWindowObjectsOfDestroyedWindowsDoNotAddUp) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "Static", "parent", WS_POPUP | WS_VISIBLE, {0, 0, 200, 100},
                                nullptr, 0));
    // This window is created through plain Win32, so no program object stands for it and
    // FromHandle must make a temporary one.
    HWND kept = ::CreateWindowExA(0, "Static", "kept", WS_CHILD, 0, 0, 10, 10, parent.m_hWnd,
                                  nullptr, nullptr, nullptr);
    // This pointer must still be the one returned after all the churn, so sweeping away
    // temporaries of destroyed windows must leave those of live handles untouched.
    CWnd* keptTemporary = CWnd::FromHandle(kept);
    const auto cycle = [&] {
        HWND child = ::CreateWindowExA(0, "Static", "", WS_CHILD, 0, 0, 10, 10, parent.m_hWnd,
                                       nullptr, nullptr, nullptr);
        EXPECT_EQ(CWnd::FromHandle(child)->m_hWnd, child);
        ::DestroyWindow(child);
    };
    // The 16 KiB bound leaves room for a small fixed cost but not for growth with every window
    // destroyed.
    EXPECT_LE(bytesKeptBy(cycle), 16 * 1024) << "bytes kept for 5,000 windows";
    EXPECT_EQ(CWnd::FromHandle(kept), keptTemporary);
    EXPECT_EQ(keptTemporary->m_hWnd, kept);
    parent.DestroyWindow();
}

// The header object of a list view stands for its header while the list lives and does not add
// up once the list is destroyed.
TEST_F(ControlClassesTest, HeaderObjectsOfDestroyedListsDoNotAddUp) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "Static", "parent", WS_POPUP | WS_VISIBLE, {0, 0, 200, 100},
                                nullptr, 0));
    CListCtrl kept;
    ASSERT_TRUE(kept.Create(WS_CHILD | LVS_REPORT, {0, 0, 100, 50}, &parent, 50));
    // The header is a child window the list creates itself; the object returned for it must
    // survive the churn below unchanged.
    CHeaderCtrl* keptHeader = kept.GetHeaderCtrl();
    ASSERT_NE(keptHeader, nullptr);
    const auto cycle = [&] {
        CListCtrl list;
        ASSERT_TRUE(list.Create(WS_CHILD | LVS_REPORT, {0, 0, 100, 50}, &parent, 51));
        const CHeaderCtrl* header = list.GetHeaderCtrl();
        ASSERT_NE(header, nullptr);
        // The header object must wrap the list's first child window.
        EXPECT_EQ(header->m_hWnd, ::GetWindow(list.m_hWnd, GW_CHILD));
        list.DestroyWindow();
    };
    EXPECT_LE(bytesKeptBy(cycle), 16 * 1024) << "bytes kept for 5,000 lists";
    // Even after many lists have come and gone, the same header object is returned and still wraps
    // the live header.
    EXPECT_EQ(kept.GetHeaderCtrl(), keptHeader);
    EXPECT_EQ(keptHeader->m_hWnd, ::GetWindow(kept.m_hWnd, GW_CHILD));
    parent.DestroyWindow();
}

TEST_F(ControlClassesTest, RunTimeEditAndComboKeepWhatTheirMethodsSet) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "Static", "parent", WS_POPUP | WS_VISIBLE, {0, 0, 200, 100},
                                nullptr, 0));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | ES_AUTOHSCROLL, {0, 0, 80, 20}, &parent, 50));
    edit.SetWindowText("0.610");
    // A range of 0 to -1 selects everything, so GetSel reports 0 to 5, the length of "0.610".
    edit.SetSel(0, -1);
    int start = -1, end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5);

    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST, {0, 30, 80, 100}, &parent, 51));
    // Without a sort style, AddString appends in order; inserting "Line" at 0 gives Line, Round,
    // Ellipse, round.
    for (const char* item : {"Round", "Ellipse", "round"})
        combo.AddString(item);
    EXPECT_EQ(combo.InsertString(0, "Line"), 0);
    EXPECT_EQ(combo.GetCount(), 4);
    // The search starts at -1, which means from the top, and skips "Round" at index 1.
    EXPECT_EQ(combo.FindStringExact(-1, "round"), 3); // exact and case-sensitive
    EXPECT_EQ(combo.FindStringExact(-1, "Square"), CB_ERR);
    // SetCurSel returns the new index. In a drop-down list the window text follows the selection,
    // which is why GetWindowText also reads "Ellipse".
    EXPECT_EQ(combo.SetCurSel(2), 2);
    CString text;
    combo.GetLBText(2, text);
    EXPECT_EQ(text, "Ellipse");
    combo.GetWindowText(text);
    EXPECT_EQ(text, "Ellipse");
    // Index 9 is past the end, so the text is emptied rather than left as "Ellipse".
    combo.GetLBText(9, text);
    EXPECT_EQ(text, "");
    // Clearing the items also clears the selection.
    combo.ResetContent();
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    parent.DestroyWindow();
}

// A combo that handles its own CBN_SELCHANGE, as a cell editor does.
class SelfChoosingCombo : public CComboBox {
public:
    // Index of the current selection at each CBN_SELCHANGE the combo handles itself.
    std::vector<int> chosen;
    // Returning TRUE consumes the reflected notification, so the dialog's OnCommand never logs
    // unitCombo with CBN_SELCHANGE.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE) {
            chosen.push_back(GetCurSel());
            return TRUE;
        }
        return CComboBox::OnChildNotify(message, wParam, lParam, result);
    }
};

class ToolDialog : public CDialog {
public:
    ToolDialog() : CDialog(settingsDialog) {}
    std::vector<std::string> commands;
    // The comma expression makes ShowWindow's result irrelevant, so open is true whenever Create
    // succeeds.
    bool open() { return Create(settingsDialog) && (ShowWindow(SW_SHOW), true); }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        // Logs "id:code"; for example, a BN_CLICKED (code 0) from control 7 is logged as "7:0".
        commands.push_back(std::to_string(LOWORD(wParam)) + ":" + std::to_string(HIWORD(wParam)));
        return CDialog::OnCommand(wParam, lParam);
    }
};

TEST_F(ControlClassesTest, BoundControlsHearTheirOwnNotificationsAndSetCheckSendsNothing) {
    ToolDialog dialog;
    ASSERT_TRUE(dialog.open());
    SelfChoosingCombo unit;
    ASSERT_TRUE(unit.SubclassDlgItem(unitCombo, &dialog));
    CButton keep;
    ASSERT_TRUE(keep.SubclassDlgItem(keepCheck, &dialog));

    // SetCheck changes only the state; no click notification reaches the dialog, and the count
    // below stays 0.
    keep.SetCheck(BST_CHECKED);
    EXPECT_EQ(keep.GetCheck(), BST_CHECKED);
    // Choosing the same item twice still notifies twice, and both times the index is 1.
    win32::perform(op::choose(settings.control(unitCombo), "mm"));
    win32::perform(op::choose(settings.control(unitCombo), "mm"));
    EXPECT_EQ(unit.chosen, (std::vector<int>{1, 1}));
    for (const std::string& command : dialog.commands)
        EXPECT_NE(command, std::to_string(unitCombo) + ":" + std::to_string(CBN_SELCHANGE));
    EXPECT_EQ(std::count(dialog.commands.begin(), dialog.commands.end(),
                         std::to_string(keepCheck) + ":0"),
              0);
    // A user click toggles the box from checked to unchecked and sends exactly one BN_CLICKED to
    // the dialog.
    win32::perform(op::click(settings.control(keepCheck)));
    EXPECT_EQ(keep.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(std::count(dialog.commands.begin(), dialog.commands.end(),
                         std::to_string(keepCheck) + ":0"),
              1);
    dialog.DestroyWindow();
}

TEST_F(ControlClassesTest, BitmapButtonShowsTheBitmapOfItsStateAndClicksLikeAButton) {
    ToolDialog dialog;
    ASSERT_TRUE(dialog.open());
    CBitmapButton up;
    ASSERT_TRUE(up.SubclassDlgItem(applyButton, &dialog));
    // CBitmapButton paints through owner draw, so the subclassed button must carry BS_OWNERDRAW.
    EXPECT_EQ(up.GetStyle() & BS_TYPEMASK, DWORD(BS_OWNERDRAW));
    // The arguments are the up, selected, focused and disabled images, so UPD is used both when
    // pushed and when focused.
    ASSERT_TRUE(up.LoadBitmaps("UP", "UPD", "UPD", "UPX"));
    EXPECT_FALSE(CBitmapButton().LoadBitmaps("MISSING"));

    // Repaints the button at once and samples pixel (2, 2), inside the 8×8 bitmap; it yields
    // CLR_INVALID if the button has no raster.
    auto shown = [&] {
        up.Invalidate();
        up.UpdateWindow();
        const win32::Raster* raster = win32::windowRaster(up);
        return raster ? raster->pixel(2, 2) : CLR_INVALID;
    };
    EXPECT_EQ(shown(), upColour);
    up.EnableWindow(FALSE);
    EXPECT_EQ(shown(), disabledColour);
    // The operator refuses to click a disabled button and throws instead.
    EXPECT_THROW(win32::perform(op::click(settings.control(applyButton))), win32::OperatorError);
    up.EnableWindow(TRUE);
    // Once the button is enabled again, one click reaches the dialog as a single applyButton
    // BN_CLICKED.
    win32::perform(op::click(settings.control(applyButton)));
    EXPECT_EQ(std::count(dialog.commands.begin(), dialog.commands.end(),
                         std::to_string(applyButton) + ":0"),
              1);
    dialog.DestroyWindow();
}

TEST_F(ControlClassesTest, StaticKeepsItsBitmapAndGdiWrappersReleaseWhatTheyOwn) {
    // The static keeps the handle without owning it, so the bitmap count returns to this value
    // once the CBitmap leaves the block.
    size_t bitmapsBefore = win32::liveGdiObjects(win32::GdiKind::Bitmap);
    ToolDialog dialog;
    ASSERT_TRUE(dialog.Create(settingsDialog));
    CStatic label;
    ASSERT_TRUE(label.SubclassDlgItem(labelStatic, &dialog));
    {
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap("UP"));
        BITMAP info{};
        ASSERT_TRUE(bitmap.GetBitmap(&info));
        EXPECT_EQ(info.bmWidth, 8);
        // SetBitmap returns the previous bitmap, which is null because the label had none.
        EXPECT_EQ(label.SetBitmap(bitmap), nullptr);
        EXPECT_EQ(label.GetBitmap(), static_cast<HBITMAP>(bitmap));
        EXPECT_EQ(CBitmap::FromHandle(bitmap)->m_hObject, bitmap.m_hObject);
        CBrush brush(RGB(1, 2, 3));
        EXPECT_NE(brush.m_hObject, nullptr);
        // An id that was never registered fails to load.
        EXPECT_FALSE(CBitmap().LoadBitmap(4242));
    }
    EXPECT_EQ(win32::liveGdiObjects(win32::GdiKind::Bitmap), bitmapsBefore);
    // No brush may be live at all here, so CBrush's destructor must have deleted the one made
    // inside the block.
    EXPECT_EQ(win32::liveGdiObjects(win32::GdiKind::Brush), 0u);
    dialog.DestroyWindow();
}

} // namespace
