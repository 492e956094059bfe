#include "PreflightResultsReader.h"

#include "CosNumbers.h"
#include "GuardedHostCall.h"
#include "PageContentGuard.h"
#include "PreflightAtoms.h"
#include "PreflightChecks.h"
#include "PreflightHostError.h"
#include "PreflightPageResults.h"
#include "PreflightTextCopy.h"
#include "PreflightTextTable.h"

namespace {

struct SeverityKey {
    HostAtom PreflightAtomSet::*key;
    int severity;
    PreflightCaption label;
    int PreflightResultsReader::*counter;
};

// Read in this order; each adds its distinct identities to its own counter.
const SeverityKey SeverityKeys[] = {
    {&PreflightAtomSet::warnings, SeverityWarning, CaptionWarnings,
     &PreflightResultsReader::nWarningRules},
    {&PreflightAtomSet::errors, SeverityError, CaptionErrors, &PreflightResultsReader::nErrorRules},
    {&PreflightAtomSet::infos, SeverityNotification, CaptionNotifications,
     &PreflightResultsReader::nNotificationRules},
};

// The dictionary under a key, or the null object when there is none. A value of another kind is
// left out as faulty: everything under it is lost, and the report says so.
HostCosObj DictionaryAt(HostCosObj dict, HostAtom key, PreflightSkippedResults& skipped, int page) {
    HostCosObj value = HostCosGetDictValue(dict, key);
    switch (HostCosGetTypeCode(value)) {
    case HostCosDict:
        return value;
    case HostCosNull:
        break;
    default:
        skipped.LeaveOut(page);
        break;
    }
    return HostCosObj{0, 0};
}

bool IsNull(HostCosObj obj) {
    return HostCosGetTypeCode(obj) == HostCosNull;
}

// Reads one check under a severity; false when it is left out, and noted for the report: a value
// without the check's shape, a value the host cannot read, or a count out of range.
bool ReadCheck(CPFInfoRecorder& model, PreflightSkippedResults& skipped, int page, int pageCount,
               int category, int check, const SeverityKey& severity, HostCosObj value,
               PreflightCheckRead& read) {
    bool malformed = false;
    const bool readable = GuardedHostCall(
        [&] {
            try {
                read = ReadPreflightCheck(model, page, category, check, severity.severity,
                                          PreflightCaptionText(severity.label),
                                          PreflightStoredValue(value));
            } catch (const MalformedCheck&) {
                malformed = true;
            }
        },
        [&](int32_t code) { skipped.Note(page, code); });
    if (!readable)
        return false;
    if (malformed || !PreflightCountFits(read.count, pageCount)) {
        skipped.LeaveOut(page);
        return false;
    }
    return true;
}

} // namespace

bool PreflightResultsReader::Load(HostDocView docView, int firstPage) {
    const bool loaded = GuardedHostCall(
        [&] {
            HostDocument doc = HostAcroViewDocViewGetDocument(docView);
            if (!doc)
                return;
            nPageCount = HostPDModelGetPageCount(doc);
            model.SetPageCount(nPageCount);
            model.ResetPageSeparations();
            for (int index = firstPage; index < nPageCount; ++index)
                LoadPageResults(doc, index);
            model.AppendTotals();
        },
        ShowPreflightHostError);
    // One report for the whole document, however many results were left out.
    if (loaded)
        ReportSkippedResults(skipped);
    return loaded;
}

void PreflightResultsReader::LoadPageResults(HostDocument doc, int page) {
    GuardedHostCall(
        [&] {
            // The page is given back on every way out, a raise included, before going on.
            PageContentGuard held;
            const HostContent content = AcquireResultsPage(held, doc, page);
            HostCosObj results{0, 0};
            if (content && FindPageResults(content, &results)) {
                if (HostCosGetTypeCode(results) == HostCosDict)
                    ParsePageResults(page, results);
                else
                    skipped.LeaveOut(page); // a marker without a results dictionary
            }
        },
        // The page's results read so far stay.
        [&](int32_t code) { skipped.Note(page, code); });
}

void PreflightResultsReader::ParsePageResults(int page, HostCosObj results) {
    const PreflightAtomSet& atoms = g_PreflightAtoms;
    HostCosObj name = HostCosGetDictValue(results, atoms.templateKey);
    if (HostCosGetTypeCode(name) == HostCosString) {
        uint32_t length = 0;
        const char* bytes = HostCosReadStringBytes(name, &length);
        CopyPreflightText(szTemplate, sizeof szTemplate, bytes, length);
        bTemplateRead = true;
    }
    const HostCosObj blending = HostCosGetDictValue(results, atoms.blendingColorSpace);
    if (const std::optional<int32_t> space = ReadCosInteger(blending))
        model.SetBlendingColorSpace(page, *space);

    for (const SeverityKey& s : SeverityKeys) {
        HostCosObj severityDict = DictionaryAt(results, atoms.*s.key, skipped, page);
        if (IsNull(severityDict))
            continue;
        // An identity met first here counts at once: a host error later in the page loses none.
        for (int category = 1; category <= PreflightCategoryCount; ++category) {
            HostCosObj categoryDict =
                DictionaryAt(severityDict, CategoryAtoms[category], skipped, page);
            if (IsNull(categoryDict))
                continue;
            for (int check = 1; check <= PreflightStoredChecks[category]; ++check) {
                HostCosObj value = HostCosGetDictValue(categoryDict, CategoryAtoms[check]);
                if (IsNull(value))
                    continue;
                PreflightCheckRead read;
                if (!ReadCheck(model, skipped, page, nPageCount, category, check, s, value, read))
                    continue; // this check alone is left out
                model.AddResult(page, category, read.recordedCheck, s.severity, read.count,
                                read.text.c_str());
                const int identity = PreflightIdentityIndex(category, read.recordedCheck);
                if (identity >= 0 && !ruleCounted[identity]) {
                    ruleCounted[identity] = 1;
                    ++(this->*s.counter);
                }
            }
        }
    }
}
