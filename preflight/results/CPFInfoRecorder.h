// The results model of one document: a result per identity with its per-page counts, the
// document facts, each page's blending colour space, and the leaves of the result tree.
#pragma once

#include "PreflightResult.h"

#include <map>

constexpr int PreflightCategoryCount = 12;
constexpr int PreflightTreeItemCapacity = 256;

class CPFInfoRecorder {
public:
    CPFInfoRecorder() = default;
    CPFInfoRecorder(const CPFInfoRecorder&) = delete;
    CPFInfoRecorder& operator=(const CPFInfoRecorder&) = delete;
    virtual ~CPFInfoRecorder();

    // Adds the page's count to the identity's result, making the result on its first page; the
    // first count stored for a page stays. Categories outside 1 to 12 are ignored.
    void AddResult(int page, int category, int check, int severity, int count, const char* text);
    PreflightResult* FindResult(int category, int check);
    const PreflightResult* FindResult(int category, int check) const;
    // False (total untouched) without such a result; else total = nTotal and nTotal > 0.
    bool GetResultTotal(int category, int check, int& total) const;
    // Sums the page counts of every result and appends " (n)" to the texts of those above 0.
    void AppendTotals();

    // Result tree bookkeeping.
    void InsertRuleLeaf(PreflightTreeInserter& tree, PreflightTreeItem parent, int category,
                        int check, int& index);
    void InsertResultsBySeverity(int severity, PreflightTreeInserter& tree,
                                 PreflightTreeItem parent, int image, int selectedImage,
                                 int& index);
    const PreflightTreeLeaf* FindTreeLeaf(PreflightTreeItem item) const;
    int GetTreeLeafIndex(PreflightTreeItem item) const;
    PreflightTreeItem GetTreeItem(int index) const;
    void ClearTreeLeaves();

    // Per-page separation counts (check 5.10).
    void ResetPageSeparations();
    void SetPageSeparations(int page, int value);
    int GetMaxSeparations();

    // Transparency blending colour space per page ("BldCs"); -1 for a page without one.
    int GetBlendingColorSpace(int page) const;
    void SetBlendingColorSpace(int page, int value);

    // Document facts.
    PreflightDocFacts& Facts() { return facts_; }
    const PreflightDocFacts& Facts() const { return facts_; }
    void SetPageCount(int count) { facts_.nPageCount = count; }
    int GetPageCount() const { return facts_.nPageCount; }
    void SetPdfxVersion(const char* text);

    // The results of one category in ascending check order.
    const std::map<int, PreflightResult>& CategoryResults(int category) const;

private:
    void RecordLeaf(PreflightTreeItem item, int category, int check, int& index);

    PreflightTreeItem treeItems_[PreflightTreeItemCapacity] = {};
    std::map<PreflightTreeItem, PreflightTreeLeaf> leaves_;
    std::map<int, PreflightResult> results_[PreflightCategoryCount];
    PreflightDocFacts facts_;
    int nMaxSeparations_ = 0;
    std::map<int, int> pageBlendingColorSpace_;
};
