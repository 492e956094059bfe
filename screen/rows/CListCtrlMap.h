// The registry that finds the in-place editor of a list control's column. Every instance reads
// and writes one process-wide chain of nodes, one node per list, newest first.
#pragma once

#include <afxwin.h>

class CListCtrl;

class CListCtrlMap {
public:
    static constexpr int kMaxColumn = 255;

    struct Node {
        CListCtrl* pListCtrl = nullptr;
        CWnd* editors[kMaxColumn + 1] = {};
        Node* pNext = nullptr;
    };

    // Stores the editor of the column, making the list's node at the head when it has none;
    // columns above 255 are not stored.
    void SetEditor(CListCtrl* list, CWnd* editor, int column);
    // Null for a null list, a column outside 0 to 255 or a list without node.
    CWnd* GetEditor(CListCtrl* list, int column) const;
    // Unlinks and frees the list's node; the other lists' nodes stay.
    void RemoveEditor(CListCtrl* list);
    Node* FindNode(CListCtrl* list) const;
};
