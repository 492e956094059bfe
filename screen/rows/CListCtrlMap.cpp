/*
 * Keeps every list's column editors in one file-level chain shared by all CListCtrlMap objects, so
 * an editor registered through one map is found through any other. A node is made with new on the
 * first registration of its list and is freed only by RemoveEditor.
 */
#include "CListCtrlMap.h"

namespace {

CListCtrlMap::Node* g_pEditorChain = nullptr;

} // namespace

void CListCtrlMap::SetEditor(CListCtrl* list, CWnd* editor, int column) {
    if (column < 0 || column > kMaxColumn)
        return;
    Node* node = FindNode(list);
    if (node == nullptr) {
        node = new Node;
        node->pListCtrl = list;
        node->pNext = g_pEditorChain;
        g_pEditorChain = node;
    }
    node->editors[column] = editor;
}

CWnd* CListCtrlMap::GetEditor(CListCtrl* list, int column) const {
    if (list == nullptr || column < 0 || column > kMaxColumn)
        return nullptr;
    Node* node = FindNode(list);
    return node ? node->editors[column] : nullptr;
}

void CListCtrlMap::RemoveEditor(CListCtrl* list) {
    // Walking the link pointers lets the head be unlinked the same way as any other node.
    for (Node** link = &g_pEditorChain; *link != nullptr; link = &(*link)->pNext) {
        if ((*link)->pListCtrl == list) {
            Node* gone = *link;
            *link = gone->pNext;
            delete gone;
            return;
        }
    }
}

CListCtrlMap::Node* CListCtrlMap::FindNode(CListCtrl* list) const {
    for (Node* node = g_pEditorChain; node != nullptr; node = node->pNext)
        if (node->pListCtrl == list)
            return node;
    return nullptr;
}
