// The result tree of the results dialog: grouped by severity ("Results") or by a fixed grouping
// of the checks ("Rules").
#include "CPFMainDlg.h"

#include "PreflightInfoTexts.h"
#include "PreflightResourceIds.h"

#include <utility>
#include <vector>

namespace {

using Identity = std::pair<int, int>; // category, recorded check

// A named group of checks. Each leaf is a (category, check) pair handed to InsertRuleLeaf, in the
// listed order.
struct RuleGroup {
    PreflightBilingual name;
    std::vector<Identity> leaves;
};

// A top-level group: its subgroups come first in the tree, then any leaves placed straight under
// it.
struct RootGroup {
    PreflightBilingual name;
    std::vector<RuleGroup> groups;
    std::vector<Identity> leaves; // directly under the root group
};

// The array order is the order shown in the tree. The last root has no subgroups; its checks hang
// directly under it.
const RootGroup RuleTree[] = {
    // "常用": "兼容性", "安全", "注释"
    {{"General", "\263\243\323\303"},
     {{{"Compatibility", "\274\346\310\335\320\324"}, {{1, 1}, {1, 2}, {1, 3}}},
      {{"Security", "\260\262\310\253"}, {{2, 1}, {2, 2}, {2, 3}, {2, 4}}},
      {{"Annotation", "\327\242\312\315"}, {{11, 1}}}},
     {}},
    // "页面": "页面尺寸", "页面对象", "页面内容"
    {{"Page", "\322\263\303\346"},
     {{{"Page size", "\322\263\303\346\263\337\264\347"}, {{3, 1}}},
      {{"Page objects", "\322\263\303\346\266\324\317\363"},
       {{9, 1}, {9, 2}, {9, 3}, {9, 4}, {9, 5}, {4, 1}, {4, 2}, {4, 3}, {4, 4}}},
      {{"Page content", "\322\263\303\346\304\332\310\335"},
       {{3, 2}, {3, 3}, {5, 1}, {7, 1}, {10, 1}, {5, 15}, {5, 16}}}},
     {}},
    // "图像": "图像压缩", "图像位置", "图像分辨率"
    {{"Image", "\315\274\317\361"},
     {{{"Compression", "\315\274\317\361\321\271\313\365"}, {{6, 11}, {6, 12}, {6, 13}}},
      {{"Position", "\315\274\317\361\316\273\326\303"}, {{6, 1}, {6, 2}, {6, 3}, {6, 4}}},
      {{"Resolution", "\315\274\317\361\267\326\261\346\302\312"},
       {{6, 5}, {6, 6}, {6, 7}, {6, 8}, {6, 9}, {6, 10}}}},
     {}},
    // "颜色": "ICC", "专色", "常规色"
    {{"Color", "\321\325\311\253"},
     {{{"ICC", "ICC"}, {{5, 14}, {6, 14}}},
      {{"Spot color", "\327\250\311\253"}, {{5, 8}, {5, 10}, {5, 11}, {5, 12}, {5, 13}}},
      {{"Process color", "\263\243\271\346\311\253"},
       {{5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7}, {5, 9}}}},
     {}},
    // "文字": "字体类型", "内嵌字", "字库名称"
    {{"Font", "\316\304\327\326"},
     {{{"Font type", "\327\326\314\345\300\340\320\315"}, {{8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}}},
      {{"Font embedding", "\304\332\307\266\327\326"}, {{8, 6}, {8, 7}}},
      {{"Font names", "\327\326\277\342\303\373\263\306"}, {{8, 8}, {8, 9}, {8, 10}}}},
     {}},
    // "呈色"
    {{"Rendering", "\263\312\311\253"}, {}, {{12, 1}, {12, 2}, {12, 3}, {12, 4}, {12, 5}, {12, 6}}},
};

// image is used for the group item. leafImage and leafSelectedImage are the normal and selected
// images of that severity's results in the tree's image list.
struct SeverityGroup {
    PreflightBilingual name;
    int image;
    int severity;
    int leafImage;
    int leafSelectedImage;
};

// Each severity group shows its selected image in both states.
const SeverityGroup SeverityTree[] = {
    {{"Errors", "\264\355\316\363"}, 2, SeverityError, 1, 2},               // "错误"
    {{"Warnings", "\276\257\270\346"}, 4, SeverityWarning, 3, 4},           // "警告"
    {{"Notifications", "\314\341\312\276"}, 6, SeverityNotification, 5, 6}, // "提示"
};

// The dialog's tree control as the results model inserts into it.
class TreeCtrlInserter : public PreflightTreeInserter {
public:
    explicit TreeCtrlInserter(CTreeCtrl& tree) : tree_(tree) {}
    PreflightTreeItem InsertItem(const char* text, int image, int selectedImage,
                                 PreflightTreeItem parent) override {
        // A null parent makes the item a root item.
        return tree_.InsertItem(text, image, selectedImage,
                                parent ? static_cast<HTREEITEM>(parent) : TVI_ROOT);
    }

private:
    CTreeCtrl& tree_;
};

} // namespace

// Without a recorder or a created tree control, nothing is built. One running index is handed
// through all groups.
void CPFMainDlg::BuildResultTree(bool byResult) {
    if (!pRecorder || !m_resultTree.GetSafeHwnd())
        return;
    // After initialization, asking for the grouping already shown does nothing. The first call
    // always builds.
    if (bInitialized && bTreeByRule == (byResult ? 0 : 1))
        return;
    m_resultTree.DeleteAllItems();
    // The recorder's leaves are cleared together with the tree items, so no leaf refers to a
    // deleted item.
    pRecorder->ClearTreeLeaves();
    TreeCtrlInserter tree(m_resultTree);
    int index = 1;
    if (byResult) {
        for (const SeverityGroup& g : SeverityTree) {
            PreflightTreeItem group = tree.InsertItem(g.name.Text(), g.image, g.image, nullptr);
            pRecorder->InsertResultsBySeverity(g.severity, tree, group, g.leafImage,
                                               g.leafSelectedImage, index);
        }
    } else {
        for (const RootGroup& root : RuleTree) {
            PreflightTreeItem rootItem = tree.InsertItem(root.name.Text(), 0, 0, nullptr);
            for (const RuleGroup& g : root.groups) {
                PreflightTreeItem group = tree.InsertItem(g.name.Text(), 0, 0, rootItem);
                for (const Identity& id : g.leaves)
                    pRecorder->InsertRuleLeaf(tree, group, id.first, id.second, index);
            }
            for (const Identity& id : root.leaves)
                pRecorder->InsertRuleLeaf(tree, rootItem, id.first, id.second, index);
        }
    }
    // Records the grouping now shown: 0 by result, 1 by rule.
    bTreeByRule = byResult ? 0 : 1;
}

void CPFMainDlg::OnGroupingRadio(bool byResult) {
    const bool resultsChecked = ::IsDlgButtonChecked(m_hWnd, IDC_RADIO_RESULTS) == BST_CHECKED;
    // Does nothing when the clicked radio is not the checked one, or when the tree already shows
    // that grouping.
    if (resultsChecked != byResult || bTreeByRule == (byResult ? 0 : 1))
        return;
    BuildResultTree(byResult);
    // The old leaves are gone, so the selection and its outlines are dropped and selection is
    // marked inactive.
    ResetSelection();
    bSelectionActive = 0;
}
