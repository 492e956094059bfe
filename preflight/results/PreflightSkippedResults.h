// What a load of the stored results had to leave out, and its one report for the document.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Results a load left out as faulty: a check or a page the host could not read (the first host
// error is kept for the report), a marker without a results dictionary, a severity or category
// entry that is no dictionary, a value without its check's shape, a count out of range. The pages
// they lie on are kept so that the report can name them.
struct PreflightSkippedResults {
    bool any = false;
    bool raised = false;
    int32_t firstError = 0;
    std::vector<int> pages; // 0-based, ascending, each once

    // A host error while reading the page.
    void Note(int page, int32_t code);
    // A faulty value on the page.
    void LeaveOut(int page);
};

// The pages as the operator counts them (from 1), runs of neighbours joined ("1, 3-5, 9"); after
// maxRuns runs the rest is given as "...".
std::string PreflightPageListText(const std::vector<int>& pages, size_t maxRuns = 16);

// The host's text of the first error, when one was raised, then that results were left out and on
// which pages, in the current language. Nothing when nothing was left out.
void ReportSkippedResults(const PreflightSkippedResults& skipped);
