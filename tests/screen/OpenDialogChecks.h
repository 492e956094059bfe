// An operator step that only looks: it runs a check on a dialog while its modal loop runs, in
// its turn among the queued actions, and reads controls the way a person sees them.
#pragma once

#include <win32/Operator.h>
#include <win32/OperatorQueue.h>

#include <gtest/gtest.h>

#include <afxwin.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

inline void QueueInspection(int dialogId, std::function<void(HWND)> check) {
    win32::operatorQueue().push(win32::op::look(win32::Target::dialog(dialogId), std::move(check)));
}

inline bool ItemEnabled(HWND dialog, int id) {
    return IsWindowEnabled(GetDlgItem(dialog, id)) != 0;
}

inline std::string ItemText(HWND dialog, int id) {
    char text[512] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

// The rows of a list that carry the focus (one at most, as the list keeps it).
inline std::vector<int> FocusedRows(const CListCtrl& list) {
    std::vector<int> rows;
    for (int row = 0; row < list.GetItemCount(); ++row)
        if (list.GetItemState(row, LVIS_FOCUSED) != 0)
            rows.push_back(row);
    return rows;
}
