// The result-tree side of the results model: leaves inserted for results, and the running
// index that ties each leaf to its tree item.
#include "CPFInfoRecorder.h"

namespace {

// Normal and selected images of a leaf by severity.
void LeafImages(int severity, int& image, int& selectedImage) {
    // Any severity other than error or warning takes the last pair, so an unknown value still gets
    // images.
    switch (severity) {
    case SeverityError:
        image = 1;
        selectedImage = 2;
        break;
    case SeverityWarning:
        image = 3;
        selectedImage = 4;
        break;
    default:
        image = 5;
        selectedImage = 6;
        break;
    }
}

} // namespace

void CPFInfoRecorder::RecordLeaf(PreflightTreeItem item, int category, int check, int& index) {
    // Past the table's end a leaf is still recorded, but it has no index slot.
    if (index >= 0 && index < PreflightTreeItemCapacity)
        treeItems_[index] = item;
    // Leaves are keyed by tree item, so a repeated item handle replaces its earlier leaf. The
    // stored index is the value before the increment.
    leaves_[item] = PreflightTreeLeaf{category, check, index};
    // The index advances for every leaf, even one without a slot, so leaf indices and table slots
    // stay in step. Leaves 0 to 255 fill the table, and leaf 256 gets no slot.
    ++index;
}

void CPFInfoRecorder::InsertRuleLeaf(PreflightTreeInserter& tree, PreflightTreeItem parent,
                                     int category, int check, int& index) {
    // With no result for the identity, no tree item is made and index does not move.
    const PreflightResult* result = FindResult(category, check);
    if (!result)
        return;
    int image = 0;
    int selectedImage = 0;
    LeafImages(result->nSeverity, image, selectedImage);
    // The images follow the result's own severity, whereas InsertResultsBySeverity uses the images
    // its caller passes.
    PreflightTreeItem item = tree.InsertItem(result->strText.c_str(), image, selectedImage, parent);
    RecordLeaf(item, category, check, index);
}

void CPFInfoRecorder::InsertResultsBySeverity(int severity, PreflightTreeInserter& tree,
                                              PreflightTreeItem parent, int image,
                                              int selectedImage, int& index) {
    // Leaves come in category order 1 to 12 and, within each category, in ascending check order.
    // Results of other severities are skipped without taking an index.
    for (int category = 1; category <= PreflightCategoryCount; ++category) {
        for (const auto& [check, result] : results_[category - 1]) {
            if (result.nSeverity != severity)
                continue;
            PreflightTreeItem item =
                tree.InsertItem(result.strText.c_str(), image, selectedImage, parent);
            RecordLeaf(item, category, check, index);
        }
    }
}

const PreflightTreeLeaf* CPFInfoRecorder::FindTreeLeaf(PreflightTreeItem item) const {
    auto found = leaves_.find(item);
    return found == leaves_.end() ? nullptr : &found->second;
}

int CPFInfoRecorder::GetTreeLeafIndex(PreflightTreeItem item) const {
    const PreflightTreeLeaf* leaf = FindTreeLeaf(item);
    // An unknown item gives 0, the same index as the first leaf.
    return leaf ? leaf->nIndex : 0;
}

PreflightTreeItem CPFInfoRecorder::GetTreeItem(int index) const {
    // Outside 0 to 255, or for a slot that was never filled, the result is null.
    return index >= 0 && index < PreflightTreeItemCapacity ? treeItems_[index] : nullptr;
}

void CPFInfoRecorder::ClearTreeLeaves() {
    // Both the leaf map and the slot table are emptied. The running index is the caller's variable
    // and is not reset here.
    leaves_.clear();
    for (PreflightTreeItem& item : treeItems_)
        item = nullptr;
}
