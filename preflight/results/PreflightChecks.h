// The stored checks: how many each category has, the identity of a recorded check, and the
// reading of one check's value into its rule text, count and document facts.
#pragma once

#include "CPFInfoRecorder.h"
#include "PreflightStoredValue.h"

#include <string>

// Stored check keys per category 1 to 12 (66 in all).
constexpr int PreflightStoredChecks[PreflightCategoryCount + 1] = {0, 3, 4, 3, 4, 16, 14,
                                                                   1, 8, 5, 1, 1, 6};

// Identities: 68, because check 8.8 is recorded as 8.8, 8.9 or 8.10 by severity.
constexpr int PreflightIdentityCount = 68;

// A distinct index 0 .. 67 of an identity (category, recorded check); -1 for none.
int PreflightIdentityIndex(int category, int recordedCheck);

// The check number 8.8 is recorded with under a severity.
int PreflightRecordedFontCheck(int severity);

// The most offending objects one page can be said to hold.
constexpr int PreflightMaxPageObjects = 10000000;

// True when a stored count of offending objects is believable: not negative, at most
// PreflightMaxPageObjects, and small enough that one result's counts over all pages of the
// document still add up within an int (totals and object numbers are ints).
bool PreflightCountFits(int count, int pageCount);

struct PreflightCheckRead {
    std::string text; // the rule text, at most 259 bytes
    int count = 0;    // objects on the page; 0 for a document-level check
    int recordedCheck = 0;
};

// Reads check category.check found under a severity whose label is given; stores the document
// facts the check carries into the model. Throws MalformedCheck when the value does not have
// the check's shape; nothing is stored then.
PreflightCheckRead ReadPreflightCheck(CPFInfoRecorder& model, int page, int category, int check,
                                      int severity, const char* label,
                                      const PreflightStoredValue& value);
