#include "ControlDrawing.h"

#include "ControlProcs.h"
#include "GdiObjects.h"
#include "ListViewData.h"
#include "RangeControls.h"
#include "TabControl.h"
#include "TreeViewData.h"
#include "WindowTable.h"

#include "win32/WinControls.h"

#include <algorithm>
#include <cmath>

namespace win32 {
namespace {

constexpr COLORREF borderColour = RGB(122, 122, 122), markColour = RGB(32, 32, 32),
                   faceColour = RGB(240, 240, 240), windowColour = RGB(255, 255, 255),
                   grayTextColour = RGB(109, 109, 109);

void fillRect(HDC dc, RECT rect, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

void frameRect(HDC dc, RECT rect, COLORREF colour) {
    fillRect(dc, {rect.left, rect.top, rect.right, rect.top + 1}, colour);
    fillRect(dc, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, colour);
    fillRect(dc, {rect.left, rect.top, rect.left + 1, rect.bottom}, colour);
    fillRect(dc, {rect.right - 1, rect.top, rect.right, rect.bottom}, colour);
}

// The text at (x, y), whole inside box (the control's client area, or the part of it that
// holds the text: a list cell, a header item, a tab).
void text(HDC dc, int x, int y, const std::string& shown, RECT box) {
    if (!shown.empty())
        drawTextInBox(dc, x, y, shown, box);
}

// The top of a control's one line of text: two pixels down, or higher in a control too low
// for the line, so that a short label shows its letters whole.
int lineTop(HDC dc, RECT client) {
    const SIZE line = textCellOf(dc);
    return std::clamp(static_cast<int>(client.bottom - line.cy) / 2, 0, 2);
}

// A 12-pixel box with a filled mark when checked (a check box or a list row's state image); a
// disabled one is filled with the face and its mark grayed.
void checkMark(HDC dc, int x, int y, bool checked, bool enabled) {
    fillRect(dc, {x, y, x + 12, y + 12}, enabled ? windowColour : faceColour);
    frameRect(dc, {x, y, x + 12, y + 12}, borderColour);
    if (checked)
        fillRect(dc, {x + 3, y + 3, x + 9, y + 9}, enabled ? markColour : grayTextColour);
}

// A disc of the radius around the centre of the 12-pixel box at (x, y), one span a row.
void disc(HDC dc, int x, int y, double radius, COLORREF colour) {
    constexpr double centre = 6;
    for (int row = 0; row < 12; ++row) {
        const double across = row + 0.5 - centre;
        if (std::abs(across) >= radius)
            continue;
        const auto half =
            static_cast<int>(std::lround(std::sqrt(radius * radius - across * across)));
        fillRect(dc, {x + 6 - half, y + row, x + 6 + half, y + row + 1}, colour);
    }
}

// A radio button's round 12-pixel box, with a round dot when checked.
void radioMark(HDC dc, int x, int y, bool checked, bool enabled) {
    disc(dc, x, y, 6, borderColour);
    disc(dc, x, y, 5, enabled ? windowColour : faceColour);
    if (checked)
        disc(dc, x, y, 3, enabled ? markColour : grayTextColour);
}

enum class Alignment { Left, Centre, Right };

// Where a button's text goes across: a push button's in the middle unless its style says
// otherwise, a check box's or radio button's after its box unless its style says otherwise.
Alignment buttonAlignment(DWORD style, bool pushButton) {
    switch (style & BS_CENTER) {
    case BS_LEFT:
        return Alignment::Left;
    case BS_RIGHT:
        return Alignment::Right;
    case BS_CENTER:
        return Alignment::Centre;
    default:
        return pushButton ? Alignment::Centre : Alignment::Left;
    }
}

// Where a static's text goes across; a static that shows no text is left as it is.
Alignment staticAlignment(DWORD style) {
    switch (style & SS_TYPEMASK) {
    case SS_CENTER:
        return Alignment::Centre;
    case SS_RIGHT:
        return Alignment::Right;
    default:
        return Alignment::Left;
    }
}

// The left end of a line of text aligned inside box, two pixels in from a side it keeps to; a
// line wider than the box starts at the box's left, as drawTextInBox narrows it to fit.
int alignedLeft(HDC dc, const std::string& shown, RECT box, Alignment alignment) {
    constexpr int inset = 2;
    const LONG width = textCellOf(dc).cx * static_cast<LONG>(shown.size());
    const LONG room = box.right - box.left;
    switch (alignment) {
    case Alignment::Centre:
        return box.left + std::max<LONG>(0, (room - width) / 2);
    case Alignment::Right:
        return box.left + std::max<LONG>(inset, room - inset - width);
    case Alignment::Left:
        break;
    }
    return box.left + inset;
}

bool hasFrame(const Window& window) {
    if (window.className == "Button") {
        DWORD kind = window.style & BS_TYPEMASK;
        return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON || kind == BS_GROUPBOX;
    }
    return window.className == "Edit" || window.className == "ComboBox" ||
           window.className == "ListBox" || window.className == WC_LISTVIEWA ||
           window.className == WC_TREEVIEWA || (window.style & SS_SUNKEN);
}

void drawListRows(HWND list, HDC dc) {
    const ListViewData* data = controlOf<ListViewData>(list);
    if (!data)
        return;
    RECT client;
    GetClientRect(list, &client);
    bool checkBoxes = data->exStyle & LVS_EX_CHECKBOXES;
    int imageWidth = 0, imageHeight = 0;
    if (data->smallImages)
        ImageList_GetIconSize(data->smallImages, &imageWidth, &imageHeight);
    for (int row = data->topIndex; row < static_cast<int>(data->rows.size()); ++row) {
        RECT bounds = listview::rowBounds(list, row);
        if (bounds.top >= client.bottom)
            break;
        const ListRow& item = data->rows[size_t(row)];
        if (item.state & LVIS_SELECTED)
            fillRect(dc, bounds, RGB(204, 232, 255));
        if (item.state & LVIS_FOCUSED)
            frameRect(dc, bounds, RGB(0, 120, 215));
        for (size_t column = 0; column < data->columns.size(); ++column) {
            RECT cell = listview::cellRect(list, row, static_cast<int>(column));
            if (cell.right <= cell.left)
                continue;
            int x = cell.left + 2;
            if (column == 0 && checkBoxes) {
                checkMark(dc, x, cell.top + 2,
                          (item.state & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2u),
                          IsWindowEnabled(list) != FALSE);
                x += listview::checkBoxWidth;
            }
            if (column == 0 && data->smallImages) {
                ImageList_Draw(data->smallImages, item.image, dc, x, cell.top, ILD_TRANSPARENT);
                x += imageWidth + 2;
            }
            if (column < item.cells.size())
                text(dc, x, cell.top + 2, item.cells[column], cell);
        }
    }
}

void drawHeaderTitles(HWND header, HDC dc) {
    HWND list = GetParent(header);
    const ListViewData* data = controlOf<ListViewData>(list);
    if (!data)
        return;
    int left = -data->scrollX;
    for (const ListColumn& column : data->columns) {
        if (column.width > 0) {
            frameRect(dc, {left, 0, left + column.width, listview::headerHeight(list)},
                      borderColour);
            text(dc, left + 3, 3, column.text,
                 {left, 0, left + column.width - 1, listview::headerHeight(list)});
        }
        left += column.width;
    }
}

// Each shown item: its expand button (a box with a bar, and a cross bar when collapsed), its
// image (the selected image when selected) and its text, the selection filled behind the label.
void drawTreeItems(HWND tree, HDC dc) {
    const TreeViewData* data = controlOf<TreeViewData>(tree);
    if (!data)
        return;
    RECT client;
    GetClientRect(tree, &client);
    for (HTREEITEM handle : treeview::visibleItems(tree)) {
        RECT row{}, label{};
        if (!treeview::itemRect(tree, handle, row, false) || row.bottom <= 0)
            continue;
        treeview::itemRect(tree, handle, label, true);
        const TreeItem& item = data->items.at(handle);
        int left = treeview::levelOf(tree, handle) * treeview::indent;
        int middle = (row.top + row.bottom) / 2;
        if (!item.children.empty() && hasStyle(tree, TVS_HASBUTTONS) && left >= treeview::indent) {
            int x = left - treeview::indent / 2;
            RECT box{x - 4, middle - 4, x + 5, middle + 5};
            frameRect(dc, box, borderColour);
            fillRect(dc, {x - 2, middle, x + 3, middle + 1}, markColour);
            if (!(item.state & TVIS_EXPANDED))
                fillRect(dc, {x, middle - 2, x + 1, middle + 3}, markColour);
        }
        bool selected = data->selected == handle;
        if (data->normalImages)
            ImageList_Draw(data->normalImages, selected ? item.selectedImage : item.image, dc, left,
                           row.top, ILD_TRANSPARENT);
        if (selected)
            fillRect(dc, label, GetFocus() == tree ? RGB(204, 232, 255) : RGB(217, 217, 217));
        text(dc, label.left + 2, row.top + 2, item.text,
             {label.left, row.top, std::max(label.right, client.right), row.bottom});
    }
}

// A closed combo: the chosen item's text in a drop-down list (an editable combo's edit child
// shows its own), and the drop button with its arrow at the right end of the field.
void drawCombo(HWND combo, HDC dc, RECT client, bool enabled) {
    if (hasStyle(combo, CBS_DROPDOWNLIST)) {
        char shown[256] = "";
        GetWindowTextA(combo, shown, sizeof shown);
        text(dc, 2, lineTop(dc, client), shown,
             {0, 0, client.right - comboDropButtonWidth, client.bottom});
    }
    RECT button{client.right - comboDropButtonWidth, 0, client.right, client.bottom};
    fillRect(dc, {button.left, 1, button.right - 1, button.bottom - 1}, faceColour);
    fillRect(dc, {button.left, 0, button.left + 1, button.bottom}, borderColour);
    const int middleX = (button.left + button.right) / 2, middleY = button.bottom / 2;
    for (int row = 0; row < 4; ++row)
        fillRect(dc, {middleX - 3 + row, middleY - 2 + row, middleX + 4 - row, middleY - 1 + row},
                 enabled ? markColour : grayTextColour);
}

// A list box's items from the top, one text line each, the selected ones filled behind.
void drawListBoxItems(HWND list, HDC dc, RECT client) {
    constexpr int lineHeight = 16;
    const auto count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int item = 0; item < count && item * lineHeight < client.bottom; ++item) {
        const int top = 1 + item * lineHeight;
        if (SendMessageA(list, LB_GETSEL, static_cast<WPARAM>(item), 0) > 0)
            fillRect(dc, {1, top, client.right - 1, top + lineHeight}, RGB(204, 232, 255));
        char shown[256] = "";
        if (SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(item), 0) <
            static_cast<LRESULT>(sizeof shown))
            SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(item),
                         reinterpret_cast<LPARAM>(shown));
        text(dc, 2, top, shown, {0, top, client.right, top + lineHeight});
    }
}

// The tabs in one row over the page frame; the selected tab is white and open to the page.
void drawTabs(HWND control, HDC dc, RECT client) {
    std::vector<std::string> titles = tabcontrol::titles(control);
    frameRect(dc, {client.left, 22, client.right, client.bottom}, borderColour);
    for (size_t i = 0; i < titles.size(); ++i) {
        RECT tab = tabcontrol::tabRect(control, static_cast<int>(i));
        bool selected = tabcontrol::selectedTab(control) == static_cast<int>(i);
        fillRect(dc, tab, selected ? windowColour : faceColour);
        frameRect(dc, tab, borderColour);
        if (selected)
            fillRect(dc, {tab.left + 1, tab.bottom - 1, tab.right - 1, tab.bottom}, windowColour);
        text(dc, tab.left + 6, tab.top + 3, titles[i], tab);
    }
}

// A trackbar: its channel and a thumb at the position; a progress bar: the filled share.
void drawRange(HWND control, HDC dc, RECT client, bool isTrackbar) {
    bool vertical = isTrackbar && hasStyle(control, TBS_VERT);
    if (!isTrackbar) {
        frameRect(dc, client, borderColour);
        int filled = static_cast<int>(progress::fraction(control) * (client.right - 2));
        fillRect(dc, {1, 1, 1 + filled, client.bottom - 1}, RGB(6, 176, 37));
        return;
    }
    int thumb = trackbar::thumbCentre(control, trackbar::position(control));
    int middle = (vertical ? client.right : client.bottom) / 2;
    int inset = trackbar::channelInset, half = trackbar::thumbHalfWidth;
    RECT channel = vertical ? RECT{middle - 2, inset, middle + 2, client.bottom - inset}
                            : RECT{inset, middle - 2, client.right - inset, middle + 2};
    RECT knob = vertical ? RECT{middle - 8, thumb - half, middle + 8, thumb + half + 1}
                         : RECT{thumb - half, middle - 8, thumb + half + 1, middle + 8};
    frameRect(dc, channel, borderColour);
    fillRect(dc, knob, RGB(0, 120, 215));
}

} // namespace

void drawControl(HWND control, HDC dc, std::optional<COLORREF> background) {
    Window* window = findWindow(control);
    if (!window)
        return;
    RECT client;
    GetClientRect(control, &client);
    const bool enabled = !(window->style & WS_DISABLED);
    // A disabled or read-only edit and a disabled combo show the dialog's face, as statics do.
    const bool field = window->className == "Edit" || window->className == "ComboBox";
    const bool white =
        (field && enabled && !(window->className == "Edit" && (window->style & ES_READONLY))) ||
        window->className == "ListBox" || window->className == WC_LISTVIEWA ||
        window->className == WC_TREEVIEWA;
    if (const TreeViewData* tree = controlOf<TreeViewData>(control);
        tree && !background && tree->background != static_cast<COLORREF>(-1))
        background = tree->background;
    fillRect(dc, client, background.value_or(white ? windowColour : faceColour));
    SetBkMode(dc, TRANSPARENT);
    // A disabled control's text is grayed, whatever colour its parent gave it.
    if (!enabled)
        SetTextColor(dc, grayTextColour);
    RECT textBox{0, 0, client.right, client.bottom};
    Alignment alignment = Alignment::Left;
    int textTop = lineTop(dc, client);
    if (window->className == "Button") {
        DWORD kind = window->style & BS_TYPEMASK;
        bool radio = kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
        bool checkable = radio || kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX ||
                         kind == BS_3STATE || kind == BS_AUTO3STATE;
        bool push = kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON;
        bool checked = checkable && SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
        if (radio)
            radioMark(dc, 0, (client.bottom - 12) / 2, checked, enabled);
        else if (checkable)
            checkMark(dc, 0, (client.bottom - 12) / 2, checked, enabled);
        else if (kind == BS_DEFPUSHBUTTON)
            frameRect(dc, {1, 1, client.right - 1, client.bottom - 1}, markColour);
        if (checkable)
            textBox.left = 14;
        if (checkable || push)
            alignment = buttonAlignment(window->style, push);
        // A push button's line sits in its middle.
        if (push)
            textTop = std::max(0, static_cast<int>(client.bottom - textCellOf(dc).cy) / 2);
    } else if (window->className == "Static") {
        alignment = staticAlignment(window->style);
    }
    if (hasFrame(*window))
        frameRect(dc, client, borderColour);
    if (window->className == WC_LISTVIEWA)
        drawListRows(control, dc);
    else if (window->className == WC_HEADERA)
        drawHeaderTitles(control, dc);
    else if (window->className == WC_TREEVIEWA)
        drawTreeItems(control, dc);
    else if (window->className == WC_TABCONTROLA)
        drawTabs(control, dc, client);
    else if (window->className == TRACKBAR_CLASSA || window->className == PROGRESS_CLASSA)
        drawRange(control, dc, client, window->className == TRACKBAR_CLASSA);
    if (window->className == "ComboBox")
        drawCombo(control, dc, client, enabled);
    else if (window->className == "ListBox")
        drawListBoxItems(control, dc, client);
    else if (!window->text.empty())
        text(dc, alignedLeft(dc, window->text, textBox, alignment), textTop, window->text, client);
}

} // namespace win32
