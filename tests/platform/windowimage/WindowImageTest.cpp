#include "../dialogs/TestDialogs.h"
#include "../listview/ListDialog.h"
#include "../windows/StandInFixture.h"

#include "win32/DialogControls.h"
#include "win32/GdiLog.h"
#include "win32/WindowImage.h"

#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

namespace {

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    COLORREF pixel(int x, int y) const {
        size_t at = (size_t(y) * size_t(width) + size_t(x)) * 3;
        return RGB(rgb[at], rgb[at + 1], rgb[at + 2]);
    }
};

PngImage readPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    PngImage result;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return result;
    image.format = PNG_FORMAT_RGB;
    result.rgb.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, result.rgb.data(), 0, nullptr)) {
        result.width = static_cast<int>(image.width);
        result.height = static_cast<int>(image.height);
    }
    return result;
}

INT_PTR quietProc(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG;
}

// A point of a control in its dialog's client coordinates.
POINT inDialog(HWND dialog, int id, POINT point) {
    HWND control = GetDlgItem(dialog, id);
    ClientToScreen(control, &point);
    ScreenToClient(dialog, &point);
    return point;
}

// The text as TextOutA draws it with the system font in ink over background: what a picture
// shows where a control draws that text.
win32::Raster renderedText(const std::string& text, COLORREF background,
                           COLORREF ink = RGB(0, 0, 0)) {
    HDC dc = win32::createRasterDC(1, 1);
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    DeleteDC(dc);
    dc = win32::createRasterDC(size.cx, size.cy);
    HBRUSH brush = CreateSolidBrush(background);
    RECT all{0, 0, size.cx, size.cy};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ink);
    TextOutA(dc, 0, 0, text.c_str(), static_cast<int>(text.size()));
    win32::Raster rendered = *win32::dcRaster(dc);
    DeleteDC(dc);
    return rendered;
}

// Whether the rendered text appears, whole, anywhere inside box of image.
bool showsText(const win32::Raster& image, RECT box, const win32::Raster& text) {
    for (int top = box.top; top + text.height() <= box.bottom; ++top)
        for (int left = box.left; left + text.width() <= box.right; ++left) {
            bool same = true;
            for (int y = 0; same && y < text.height(); ++y)
                for (int x = 0; same && x < text.width(); ++x)
                    same = image.pixel(left + x, top + y) == text.pixel(x, y);
            if (same)
                return true;
        }
    return false;
}

// A control's box in its dialog's client coordinates.
RECT boxInDialog(HWND dialog, int id) {
    RECT client;
    GetClientRect(GetDlgItem(dialog, id), &client);
    POINT topLeft = inDialog(dialog, id, {0, 0});
    return {topLeft.x, topLeft.y, topLeft.x + client.right, topLeft.y + client.bottom};
}

// Text ink: a pixel of the picture that is neither the background nor a frame.
bool isInk(COLORREF pixel, COLORREF background) {
    return pixel != background && pixel != RGB(122, 122, 122);
}

// The separate runs of ink along the columns of box (a column with ink in any of its rows).
int inkRuns(const win32::Raster& image, RECT box, COLORREF background) {
    int runs = 0;
    bool inRun = false;
    for (int x = box.left; x < box.right; ++x) {
        bool ink = false;
        for (int y = box.top; y < box.bottom && !ink; ++y)
            ink = isInk(image.pixel(x, y), background);
        runs += ink && !inRun;
        inRun = ink;
    }
    return runs;
}

// The lowest row of box with ink between the columns left and right, or -1.
int lowestInk(const win32::Raster& image, RECT box, int left, int right, COLORREF background) {
    for (int y = box.bottom - 1; y >= box.top; --y)
        for (int x = left; x < right; ++x)
            if (isInk(image.pixel(x, y), background))
                return y;
    return -1;
}

// The columns of box holding ink, as [first, last]; {-1, -1} when there is none.
std::pair<int, int> inkColumns(const win32::Raster& image, RECT box, COLORREF background) {
    std::pair<int, int> columns{-1, -1};
    for (int x = box.left; x < box.right; ++x)
        for (int y = box.top; y < box.bottom; ++y)
            if (isInk(image.pixel(x, y), background)) {
                columns.first = columns.first < 0 ? x : columns.first;
                columns.second = x;
                break;
            }
    return columns;
}

constexpr int fitDialog = 330;
constexpr int barsLabel = 1331, descendersLabel = 1332, narrowList = 1333;

class WindowImageTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        registerTestDialogs();
        registerListDialog();
        folder =
            std::filesystem::temp_directory_path() / ("window-image-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        StandInTest::TearDown();
    }
    // The settings dialog shown, with "mm" chosen in its drop-down list, "Center" in its
    // editable combo, and two colours in its list.
    static HWND shownSettings() {
        HWND dialog = CreateDialogParamA(testModule(), MAKEINTRESOURCEA(settingsDialog), nullptr,
                                         quietProc, 0);
        if (!dialog)
            return nullptr;
        ShowWindow(dialog, SW_SHOW);
        SendDlgItemMessageA(dialog, unitCombo, CB_SETCURSEL, 1, 0);
        SendDlgItemMessageA(dialog, placementCombo, CB_SETCURSEL, 1, 0);
        for (const char* ink : {"Cyan", "Magenta"})
            SendDlgItemMessageA(dialog, colourList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ink));
        return dialog;
    }
    // The list dialog with check boxes in its list view, one column and rows of "Ink".
    static HWND listDialogWithInks(int rows) {
        HWND dialog =
            CreateDialogParamA(testModule(), MAKEINTRESOURCEA(listDialog), nullptr, quietProc, 0);
        HWND list = GetDlgItem(dialog, multiList);
        SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_CHECKBOXES);
        LVCOLUMNA column{LVCF_WIDTH | LVCF_TEXT, 0, 120, const_cast<char*>("Name"), 0, 0};
        SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
        for (int row = 0; row < rows; ++row) {
            LVITEMA item = itemWithText(row, "Ink");
            SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        }
        return dialog;
    }
    // The cell of one character of the system font.
    static SIZE textCell() {
        HDC probe = win32::createRasterDC(1, 1);
        SIZE cell{};
        GetTextExtentPoint32A(probe, "|", 1, &cell);
        DeleteDC(probe);
        return cell;
    }
    std::filesystem::path folder;
};

TEST_F(WindowImageTest, ADialogSavedAsPngShowsItsControlsStates) {
    HWND dialog =
        CreateDialogParamA(testModule(), MAKEINTRESOURCEA(settingsDialog), nullptr, quietProc, 0);
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
    CheckDlgButton(dialog, keepCheck, BST_CHECKED);
    std::string path = (folder / "settings.png").string();
    ASSERT_TRUE(win32::saveWindowPng(dialog, path));

    PngImage image = readPng(path);
    RECT client;
    GetClientRect(dialog, &client);
    ASSERT_EQ(image.width, client.right);
    ASSERT_EQ(image.height, client.bottom);
    RECT keep;
    GetClientRect(GetDlgItem(dialog, keepCheck), &keep);
    int boxTop = (keep.bottom - 12) / 2;
    POINT mark = inDialog(dialog, keepCheck, {6, boxTop + 6});
    POINT boxInside = inDialog(dialog, keepCheck, {1, boxTop + 1});
    EXPECT_EQ(image.pixel(mark.x, mark.y), RGB(32, 32, 32));
    EXPECT_EQ(image.pixel(boxInside.x, boxInside.y), RGB(255, 255, 255));
    // The edit's border and its white inside.
    POINT editCorner = inDialog(dialog, densityEdit, {0, 0});
    POINT editInside = inDialog(dialog, densityEdit, {1, 1});
    EXPECT_EQ(image.pixel(editCorner.x, editCorner.y), RGB(122, 122, 122));
    EXPECT_EQ(image.pixel(editInside.x, editInside.y), RGB(255, 255, 255));

    // Unchecked, the same point is the box's white.
    CheckDlgButton(dialog, keepCheck, BST_UNCHECKED);
    win32::Raster again = win32::windowImage(dialog);
    EXPECT_EQ(again.pixel(mark.x, mark.y), RGB(255, 255, 255));
    DestroyWindow(dialog);
    EXPECT_FALSE(win32::saveWindowPng(dialog, path));
}

TEST_F(WindowImageTest, ListRowsShowTheirSelectionAndTicks) {
    HWND dialog = listDialogWithInks(3);
    HWND list = GetDlgItem(dialog, multiList);
    LVITEMA state{};
    state.state = LVIS_SELECTED;
    state.stateMask = LVIS_SELECTED;
    SendMessageA(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&state));
    state.state = INDEXTOSTATEIMAGEMASK(2u);
    state.stateMask = LVIS_STATEIMAGEMASK;
    SendMessageA(list, LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&state));

    win32::Raster image = win32::windowImage(dialog);
    auto rowPixel = [&](int row, int x, int dy) {
        RECT bounds{LVIR_BOUNDS, 0, 0, 0};
        SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&bounds));
        POINT point = inDialog(dialog, multiList, {x, bounds.top + dy});
        return image.pixel(point.x, point.y);
    };
    EXPECT_EQ(rowPixel(1, 100, 1), RGB(204, 232, 255)); // selected
    EXPECT_EQ(rowPixel(0, 100, 1), RGB(255, 255, 255));
    EXPECT_EQ(rowPixel(2, 2 + 6, 2 + 6), RGB(32, 32, 32)); // ticked
    EXPECT_EQ(rowPixel(0, 2 + 6, 2 + 6), RGB(255, 255, 255));
    DestroyWindow(dialog);
}

// A disabled list view grays its rows' text and ticks, and each state is drawn again as the
// list is disabled and enabled, as the other controls are.
TEST_F(WindowImageTest, DisabledListRowsAreGrayedAndDrawnAgainWhenEnabled) {
    HWND dialog = listDialogWithInks(1);
    HWND list = GetDlgItem(dialog, multiList);
    LVITEMA state{};
    state.state = INDEXTOSTATEIMAGEMASK(2u);
    state.stateMask = LVIS_STATEIMAGEMASK;
    SendMessageA(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state));
    const COLORREF white = RGB(255, 255, 255), face = RGB(240, 240, 240);
    const COLORREF black = RGB(0, 0, 0), gray = RGB(109, 109, 109), mark = RGB(32, 32, 32);
    RECT bounds{LVIR_BOUNDS, 0, 0, 0};
    SendMessageA(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&bounds));
    const POINT tick = inDialog(dialog, multiList, {2 + 6, bounds.top + 2 + 6});
    const POINT boxInside = inDialog(dialog, multiList, {2 + 1, bounds.top + 2 + 1});
    // The row's text, right of its check box.
    const POINT textTopLeft = inDialog(dialog, multiList, {2 + 16, bounds.top});
    const POINT textBottomRight = inDialog(dialog, multiList, {bounds.right, bounds.bottom});
    // How many pixels of the row's text are of the colour.
    const auto textPixels = [&](const win32::Raster& image, COLORREF colour) {
        int count = 0;
        for (int y = textTopLeft.y; y < textBottomRight.y; ++y)
            for (int x = textTopLeft.x; x < textBottomRight.x; ++x)
                count += image.pixel(x, y) == colour;
        return count;
    };
    const auto shown = [&](bool enabled) {
        EnableWindow(list, enabled);
        return win32::windowImage(dialog);
    };
    // Drawn once enabled first, so that a list not drawn again would keep that picture.
    shown(true);
    const win32::Raster disabled = shown(false);
    EXPECT_GT(textPixels(disabled, gray), 0);
    EXPECT_EQ(textPixels(disabled, black), 0);
    EXPECT_EQ(disabled.pixel(tick.x, tick.y), gray);
    EXPECT_EQ(disabled.pixel(boxInside.x, boxInside.y), face);
    const win32::Raster enabled = shown(true);
    EXPECT_GT(textPixels(enabled, black), 0);
    EXPECT_EQ(textPixels(enabled, gray), 0);
    EXPECT_EQ(enabled.pixel(tick.x, tick.y), mark);
    EXPECT_EQ(enabled.pixel(boxInside.x, boxInside.y), white);
    DestroyWindow(dialog);
}

// Labels, edits, buttons, list items and both kinds of combo box show their text in glyphs a
// reader can tell apart: the picture holds the text rendered as TextOutA renders it, and not a
// text of the same length that differs in a letter.
TEST_F(WindowImageTest, ControlsShowTheirTextInReadableGlyphs) {
    HWND dialog = shownSettings();
    ASSERT_NE(dialog, nullptr);
    struct Case {
        int id;
        const char* text;
        const char* misspelt;
        COLORREF background;
    };
    const COLORREF face = RGB(240, 240, 240), white = RGB(255, 255, 255);
    const Case cases[] = {
        {labelStatic, "Colour", "Coluor", face},
        {densityEdit, "50", "80", white},
        {unitCombo, "mm", "nn", white},
        {placementCombo, "Center", "Centre", white},
        {applyButton, "Apply", "Aqply", face},
        {keepCheck, "Keep", "Kept", face},
        {colourList, "Magenta", "Magneta", white},
    };
    const win32::Raster image = win32::windowImage(dialog);
    for (const Case& c : cases) {
        const RECT box = boxInDialog(dialog, c.id);
        EXPECT_TRUE(showsText(image, box, renderedText(c.text, c.background))) << c.text;
        EXPECT_FALSE(showsText(image, box, renderedText(c.misspelt, c.background))) << c.misspelt;
    }
    DestroyWindow(dialog);
}

// A combo moved with the height of its dropped list stays a closed field, as at creation: the
// controls below it still show, and the field ends in its drop button with the arrow.
TEST_F(WindowImageTest, AClosedComboIsDrawnAsItsFieldWithTheArrow) {
    HWND dialog =
        CreateDialogParamA(testModule(), MAKEINTRESOURCEA(settingsDialog), nullptr, quietProc, 0);
    ShowWindow(dialog, SW_SHOW);
    HWND combo = GetDlgItem(dialog, unitCombo);
    RECT before;
    GetWindowRect(combo, &before);
    const RECT field = boxInDialog(dialog, unitCombo);
    MoveWindow(combo, field.left, field.top, field.right - field.left, 200, TRUE);
    RECT after;
    GetWindowRect(combo, &after);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);

    const win32::Raster image = win32::windowImage(dialog);
    const COLORREF face = RGB(240, 240, 240);
    EXPECT_TRUE(showsText(image, boxInDialog(dialog, keepCheck), renderedText("Keep", face)));
    int arrow = 0;
    for (int y = field.top; y < field.bottom; ++y)
        for (int x = field.right - 18; x < field.right; ++x)
            arrow += image.pixel(x, y) == RGB(32, 32, 32);
    EXPECT_GT(arrow, 0) << "the drop button's arrow";
    DestroyWindow(dialog);
}

// A label wider than its box is drawn whole inside it, a line lower than a text cell keeps its
// descenders inside the box, and a list's header titles and cells stay inside their columns.
TEST_F(WindowImageTest, TextIsDrawnWholeInsideTheBoxOfItsControl) {
    const SIZE cell = textCell();
    ASSERT_GT(cell.cx, 4);
    // Labels in the stand-in's dialog font, 8 units high as resource labels are.
    win32::resourcesOf(testModule())
        .dialog(fitDialog,
                win32::dialogOf(WS_POPUP | WS_VISIBLE, "Fit", 200, 120,
                                {win32::staticText(barsLabel, "", 4, 4, 40, 8),
                                 win32::staticText(descendersLabel, "vy", 4, 20, 40, 8),
                                 win32::listView(narrowList, LVS_REPORT, 4, 40, 150, 60)}));
    HWND dialog =
        CreateDialogParamA(testModule(), MAKEINTRESOURCEA(fitDialog), nullptr, quietProc, 0);
    ASSERT_NE(dialog, nullptr);
    const RECT bars = boxInDialog(dialog, barsLabel);
    // A third more bars than cells of the box: each one its own stroke.
    const auto count = static_cast<int>((bars.right - bars.left) / cell.cx * 4 / 3);
    SetDlgItemTextA(dialog, barsLabel, std::string(static_cast<size_t>(count), '|').c_str());
    HWND list = GetDlgItem(dialog, narrowList);
    for (const char* title : {"Densities", "Type"}) {
        LVCOLUMNA column{LVCF_WIDTH | LVCF_TEXT,   0, static_cast<int>(cell.cx * 4),
                         const_cast<char*>(title), 0, 0};
        SendMessageA(list, LVM_INSERTCOLUMNA, title[0] == 'D' ? 0 : 1,
                     reinterpret_cast<LPARAM>(&column));
    }
    LVITEMA row = itemWithText(0, "-0.000000");
    SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&row));

    const win32::Raster image = win32::windowImage(dialog);
    const COLORREF face = RGB(240, 240, 240), white = RGB(255, 255, 255);
    EXPECT_EQ(inkRuns(image, bars, face), count);

    const RECT line = boxInDialog(dialog, descendersLabel);
    const int v = lowestInk(image, line, line.left, line.left + cell.cx, face);
    const int y = lowestInk(image, line, line.left + cell.cx, line.right, face);
    ASSERT_GE(v, 0);
    EXPECT_GE(y - v, 2) << "the descender of y below the foot of v";

    // The first column ends at its width; the second starts its text three pixels in.
    const RECT listBox = boxInDialog(dialog, narrowList);
    const int boundary = listBox.left + static_cast<int>(cell.cx * 4);
    RECT header{LVIR_BOUNDS, 0, 0, 0};
    SendMessageA(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&header));
    const RECT headerGap{boundary, listBox.top + 1, boundary + 3, listBox.top + header.top};
    const RECT cellGap{boundary, listBox.top + header.top, boundary + 3,
                       listBox.top + header.bottom};
    EXPECT_EQ(inkRuns(image, headerGap, face), 0) << "the first title runs into the second";
    EXPECT_EQ(inkRuns(image, cellGap, white), 0) << "the first cell runs into the second";
    DestroyWindow(dialog);
}

// A disabled control shows its text grayed, a disabled edit or combo the dialog's face inside,
// and each is drawn again as it was once enabled: the same picture shows both states apart.
TEST_F(WindowImageTest, DisabledControlsAreGrayedAndDrawnAgainWhenEnabled) {
    HWND dialog = shownSettings();
    ASSERT_NE(dialog, nullptr);
    struct Case {
        int id;
        const char* text;
        COLORREF enabledInside;
        COLORREF disabledInside;
    };
    const COLORREF face = RGB(240, 240, 240), white = RGB(255, 255, 255);
    const COLORREF black = RGB(0, 0, 0), gray = RGB(109, 109, 109);
    const Case cases[] = {
        {densityEdit, "50", white, face},        {unitCombo, "mm", white, face},
        {placementCombo, "Center", white, face}, {applyButton, "Apply", face, face},
        {keepCheck, "Keep", face, face},         {miterRadio, "Miter", face, face},
        {labelStatic, "Colour", face, face},     {colourList, "Magenta", white, white},
    };
    const auto shown = [&](bool enabled) {
        for (const Case& c : cases)
            EnableWindow(GetDlgItem(dialog, c.id), enabled);
        return win32::windowImage(dialog);
    };
    // Drawn once enabled first, so that a control not drawn again would keep that picture.
    shown(true);
    const win32::Raster disabled = shown(false);
    const win32::Raster enabled = shown(true);
    for (const Case& c : cases) {
        const RECT box = boxInDialog(dialog, c.id);
        EXPECT_TRUE(showsText(disabled, box, renderedText(c.text, c.disabledInside, gray)))
            << c.text << " disabled";
        EXPECT_FALSE(showsText(disabled, box, renderedText(c.text, c.disabledInside, black)))
            << c.text << " disabled";
        EXPECT_TRUE(showsText(enabled, box, renderedText(c.text, c.enabledInside, black)))
            << c.text << " enabled";
        // Inside the frame (a check box's or radio button's corner holds its box).
        if (c.id == keepCheck || c.id == miterRadio)
            continue;
        EXPECT_EQ(disabled.pixel(box.left + 1, box.top + 1), c.disabledInside) << c.text;
        EXPECT_EQ(enabled.pixel(box.left + 1, box.top + 1), c.enabledInside) << c.text;
    }
    DestroyWindow(dialog);
}

// A radio button's box is round, with a round dot when checked, where a check box's is square;
// a push button's text stands in its middle.
TEST_F(WindowImageTest, RadioButtonsAreRoundAndPushButtonTextIsCentred) {
    HWND dialog = shownSettings();
    ASSERT_NE(dialog, nullptr);
    CheckDlgButton(dialog, bevelRadio, BST_CHECKED);
    CheckDlgButton(dialog, keepCheck, BST_CHECKED);
    const win32::Raster image = win32::windowImage(dialog);
    const COLORREF face = RGB(240, 240, 240), white = RGB(255, 255, 255);
    const COLORREF border = RGB(122, 122, 122), mark = RGB(32, 32, 32);
    // A point of the 12-pixel box drawn at the left of a check box or radio button.
    const auto boxPixel = [&](int id, int x, int y) {
        const RECT box = boxInDialog(dialog, id);
        const int top = box.top + (box.bottom - box.top - 12) / 2;
        return image.pixel(box.left + x, top + y);
    };
    for (int radio : {miterRadio, bevelRadio}) {
        EXPECT_EQ(boxPixel(radio, 0, 0), face) << "a round box leaves its corners out";
        EXPECT_EQ(boxPixel(radio, 11, 11), face) << "a round box leaves its corners out";
        EXPECT_EQ(boxPixel(radio, 6, 0), border) << "the top of the ring";
        EXPECT_EQ(boxPixel(radio, 0, 6), border) << "the left of the ring";
        EXPECT_EQ(boxPixel(radio, 3, 3), white) << "inside the ring, outside the dot";
        EXPECT_EQ(boxPixel(radio, 6, 6), radio == bevelRadio ? mark : white) << "the dot";
    }
    EXPECT_EQ(boxPixel(keepCheck, 0, 0), border) << "a check box's box is square";
    EXPECT_EQ(boxPixel(keepCheck, 11, 11), border) << "a check box's box is square";

    const SIZE cell = textCell();
    for (int button : {applyButton, IDCANCEL}) {
        const RECT box = boxInDialog(dialog, button);
        const RECT inside{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
        const auto [first, last] = inkColumns(image, inside, face);
        ASSERT_GE(first, 0) << button;
        const int leftGap = first - inside.left, rightGap = inside.right - 1 - last;
        EXPECT_LE(std::abs(leftGap - rightGap), cell.cx)
            << "text of " << button << " at " << leftGap << " from the left and " << rightGap
            << " from the right";
    }
    DestroyWindow(dialog);
}

} // namespace
