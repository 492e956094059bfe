/*
 * Records what a results load left out and reports it once. Note and LeaveOut add a page to a list
 * that stays sorted and holds each page once. Note also keeps the first host error code.
 * PreflightPageListText folds the list into runs, and ReportSkippedResults shows the kept host
 * error before the pages message.
 */
#include "PreflightSkippedResults.h"

#include "PreflightHostError.h"
#include "PreflightStoredValue.h"
#include "PreflightTextTable.h"

#include "host/Host.h"

#include <algorithm>

void PreflightSkippedResults::Note(int page, int32_t code) {
    // Only the first code is kept, because later errors find raised already set.
    if (!raised)
        firstError = code;
    raised = true;
    LeaveOut(page);
}

void PreflightSkippedResults::LeaveOut(int page) {
    any = true;
    // Pages are met in ascending order: the search for results, then the load from there.
    if (pages.empty() || pages.back() < page) {
        pages.push_back(page);
        return;
    }
    const auto at = std::lower_bound(pages.begin(), pages.end(), page);
    if (*at != page)
        pages.insert(at, page);
}

std::string PreflightPageListText(const std::vector<int>& pages, size_t maxRuns) {
    std::string text;
    size_t runs = 0;
    for (size_t i = 0; i < pages.size();) {
        size_t last = i;
        while (last + 1 < pages.size() && pages[last + 1] == pages[last] + 1)
            ++last;
        // The limit is tested before a run is written, so at most maxRuns runs appear. For
        // example, pages {0, 2, 3, 4, 8} give "1, 3-5, 9".
        if (runs == maxRuns) {
            text += ", ...";
            break;
        }
        if (runs++ > 0)
            text += ", ";
        text += std::to_string(pages[i] + 1);
        if (last > i)
            text += "-" + std::to_string(pages[last] + 1);
        i = last + 1;
    }
    return text;
}

void ReportSkippedResults(const PreflightSkippedResults& skipped) {
    if (!skipped.any)
        return;
    if (skipped.raised)
        ShowPreflightHostError(skipped.firstError);
    const std::string message = FormatPreflightText(PreflightMessageText(MessageResultsLeftOut),
                                                    PreflightPageListText(skipped.pages).c_str());
    HostAcroViewAlertNote(message.c_str());
}
