// The records of the results model: one result per identity (category, recorded check), the
// leaf of the result tree that names it, and the document facts some checks carry.
#pragma once

#include <map>
#include <memory>
#include <string>

// An item of the result tree, as the tree control hands it out.
using PreflightTreeItem = void*;

enum PreflightSeverity { SeverityNotification = 1, SeverityWarning = 2, SeverityError = 3 };

struct PreflightResult {
    int nSeverity = 0; // from the first page on which the identity was read
    int nTotal = 0;    // sum of pageCounts, once the totals are appended
    std::string strText;
    std::map<int, int> pageCounts; // page index -> offending objects on that page
};

struct PreflightTreeLeaf {
    int nCategory = 0;
    int nCheck = 0; // the recorded check number (8.8 is recorded as 8, 9 or 10)
    int nIndex = 0; // running leaf index, from 1 in each tree
};

struct PreflightDocFacts {
    int nPageCount = 0;
    float fPdfVersion = 0;
    char szPdfxVersion[260] = {};
    int nDocEncoding = 0;
    int nPrinting = 0;
    int nEditContent = 0;
    int nCopyContent = 0;
    int nAnnotForms = 0;
    float fPageSize[2] = {}; // width, height
    int nMaxTotalInk = 0;
    int nSeparationLimit = 0;
    std::unique_ptr<int[]> pPageSeparations; // nPageCount entries; null until reset
    int nAnnotations = 0;
    int nBlankPage = 0;
    int nLayers = 0;
};

// The tree control as the model uses it: insert an item as the last child of parent.
class PreflightTreeInserter {
public:
    virtual PreflightTreeItem InsertItem(const char* text, int image, int selectedImage,
                                         PreflightTreeItem parent) = 0;

protected:
    ~PreflightTreeInserter() = default;
};
