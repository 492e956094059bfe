/*
 * Keeps results in twelve maps, one per category, each keyed by check. AddResult fills in per-page
 * counts, AppendTotals sums them into nTotal and adds the total to the text, and GetResultTotal
 * reads that sum. Beside the results it keeps per-page separation counts with a cached maximum,
 * and a blending colour space per page.
 */
#include "CPFInfoRecorder.h"

#include "PreflightTextCopy.h"

#include <cstdio>

namespace {

bool ValidCategory(int category) {
    // Categories are 1-based and stored at category - 1, so category 3 reads results_[2].
    return category >= 1 && category <= PreflightCategoryCount;
}

} // namespace

CPFInfoRecorder::~CPFInfoRecorder() = default;

void CPFInfoRecorder::AddResult(int page, int category, int check, int severity, int count,
                                const char* text) {
    if (!ValidCategory(category))
        return;
    auto& results = results_[category - 1];
    auto found = results.find(check);
    if (found != results.end()) {
        // emplace keeps an existing entry, so a second count for the same page is dropped. The
        // severity and text of the first call for the identity stay as well.
        found->second.pageCounts.emplace(page, count);
        return;
    }
    PreflightResult result;
    result.nSeverity = severity;
    result.strText = text;
    result.pageCounts.emplace(page, count);
    results.emplace(check, std::move(result));
}

PreflightResult* CPFInfoRecorder::FindResult(int category, int check) {
    if (!ValidCategory(category))
        return nullptr;
    auto found = results_[category - 1].find(check);
    return found == results_[category - 1].end() ? nullptr : &found->second;
}

const PreflightResult* CPFInfoRecorder::FindResult(int category, int check) const {
    // The const overload reuses the non-const search, which changes nothing.
    return const_cast<CPFInfoRecorder*>(this)->FindResult(category, check);
}

bool CPFInfoRecorder::GetResultTotal(int category, int check, int& total) const {
    const PreflightResult* result = FindResult(category, check);
    if (!result)
        return false;
    total = result->nTotal;
    // A total of zero or below is still written to total, but the call returns false.
    return result->nTotal > 0;
}

// This runs after all AddResult calls. Each run adds onto nTotal's current value and appends a
// suffix again. With page counts {1:2, 4:3}, a text "X" becomes "X (5)".
void CPFInfoRecorder::AppendTotals() {
    for (auto& results : results_) {
        for (auto& [check, result] : results) {
            for (const auto& [page, count] : result.pageCounts)
                result.nTotal += count;
            if (result.nTotal > 0) {
                // 24 bytes hold " (", the up to 11 characters of an int, ")" and the terminator.
                char suffix[24];
                std::snprintf(suffix, sizeof suffix, " (%d)", result.nTotal);
                result.strText += suffix;
            }
        }
    }
}

const std::map<int, PreflightResult>& CPFInfoRecorder::CategoryResults(int category) const {
    // An out-of-range category gets a shared empty map, so callers can iterate without checking.
    static const std::map<int, PreflightResult> none;
    return ValidCategory(category) ? results_[category - 1] : none;
}

void CPFInfoRecorder::ResetPageSeparations() {
    facts_.pPageSeparations.reset();
    // Clearing the cached maximum makes GetMaxSeparations scan the new array.
    nMaxSeparations_ = 0;
    if (facts_.nPageCount > 0)
        facts_.pPageSeparations = std::make_unique<int[]>(facts_.nPageCount);
}

void CPFInfoRecorder::SetPageSeparations(int page, int value) {
    // A page outside the array (or no array yet) has nowhere to keep its count.
    if (facts_.pPageSeparations && page >= 0 && page < facts_.nPageCount)
        facts_.pPageSeparations[page] = value;
}

int CPFInfoRecorder::GetMaxSeparations() {
    // A nonzero cached maximum is returned as it is. If every count is 0 or below, each call scans
    // again and returns 0.
    if (nMaxSeparations_ != 0 || facts_.nPageCount <= 0 || !facts_.pPageSeparations)
        return nMaxSeparations_;
    for (int page = 0; page < facts_.nPageCount; ++page)
        if (facts_.pPageSeparations[page] > nMaxSeparations_)
            nMaxSeparations_ = facts_.pPageSeparations[page];
    return nMaxSeparations_;
}

int CPFInfoRecorder::GetBlendingColorSpace(int page) const {
    auto found = pageBlendingColorSpace_.find(page);
    return found == pageBlendingColorSpace_.end() ? -1 : found->second;
}

void CPFInfoRecorder::SetBlendingColorSpace(int page, int value) {
    // The first value stored for a page stays, and later calls for that page change nothing.
    pageBlendingColorSpace_.emplace(page, value);
}

void CPFInfoRecorder::SetPdfxVersion(const char* text) {
    CopyPreflightText(facts_.szPdfxVersion, sizeof facts_.szPdfxVersion, text);
}
