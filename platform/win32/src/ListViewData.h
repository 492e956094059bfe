// What a list view keeps: columns, rows with their cells, images, states and data, and the
// geometry and state changes its messages and input share.
#pragma once

#include "ControlSupport.h"

#include "win32/WinListView.h"

#include <string>
#include <vector>

namespace win32 {

struct ListColumn {
    std::string text;
    int format = LVCFMT_LEFT;
    int width = 0;
};

struct ListRow {
    std::vector<std::string> cells; // one per column at least for column 0
    int image = 0;
    UINT state = 0;
    LPARAM data = 0;
};

// A click whose NM_CLICK or NM_RCLICK waits for the button to come up.
struct PendingClick {
    bool waiting = false;
    int row = -1;
    int column = 0;
    POINT point{};
    UINT keyFlags = 0;
};

struct ListViewData : ControlData {
    std::vector<ListColumn> columns;
    std::vector<ListRow> rows;
    DWORD exStyle = 0;
    HIMAGELIST smallImages = nullptr;
    HIMAGELIST normalImages = nullptr;
    HIMAGELIST stateImages = nullptr;
    int topIndex = 0;
    int scrollX = 0;
    int anchor = -1;
    HWND header = nullptr;
    WPARAM font = 0;
    PendingClick click;
};

inline ListViewData& listData(HWND list) {
    return dataOf<ListViewData>(list);
}

namespace listview {

constexpr int checkBoxWidth = 16;

int headerHeight(HWND list);
int rowHeight(HWND list);
// Row r's whole-row bounds in client coordinates.
RECT rowBounds(HWND list, int row);
// Column c's part of row r (LVIR_BOUNDS of the cell).
RECT cellRect(HWND list, int row, int column);
// The row and column under a client point, with LVHT_ flags; row -1 for none.
LVHITTESTINFO hitTest(HWND list, POINT point);

// Gives the row a new whole state with LVN_ITEMCHANGING and LVN_ITEMCHANGED; nothing is sent
// when it does not change, and a TRUE answer to the first refuses it. False when refused.
bool changeState(HWND list, int row, UINT state);
// The programmatic LVM_SETITEMSTATE, in Windows' order of notifications.
void setItemState(HWND list, int row, UINT state, UINT mask);
// A change of text or image: both notifications with uChanged and the column, no states.
void notifyItemChange(HWND list, int row, int column, UINT changed);
// Makes row the only selected row and the focus row (the other rows' changes first, ascending).
void selectOnly(HWND list, int row);
bool singleSelection(HWND list);

// Mouse and keyboard; false when the message is not one of theirs.
bool handleInput(HWND list, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

} // namespace listview
} // namespace win32
