// Reading the stored results of every page into the dialog's results model.
#include "CPFMainDlg.h"

#include "GuardedHostCall.h"
#include "PreflightAtoms.h"
#include "PreflightChecks.h"
#include "PreflightPageHold.h"
#include "PreflightPageResults.h"
#include "PreflightTextCopy.h"
#include "PreflightTextTable.h"

#include <cstring>

namespace {

// One kind of result in a page's dictionary: the atom-set member naming its key, the severity and
// caption recorded with each of its checks, and the dialog counter that takes its distinct rules.
struct SeverityKey {
    HostAtom PreflightAtomSet::*key;
    int severity;
    PreflightCaption label;
    int CPFMainDlg::*counter;
};

// Read in this order; each adds its distinct identities to its own counter.
const SeverityKey SeverityKeys[] = {
    {&PreflightAtomSet::warnings, SeverityWarning, CaptionWarnings, &CPFMainDlg::nWarningRules},
    {&PreflightAtomSet::errors, SeverityError, CaptionErrors, &CPFMainDlg::nErrorRules},
    {&PreflightAtomSet::infos, SeverityNotification, CaptionNotifications,
     &CPFMainDlg::nNotificationRules},
};

// The dictionary under a key, or the null object when the value is anything else.
HostCosObj DictionaryAt(HostCosObj dict, HostAtom key) {
    HostCosObj value = HostCosGetDictValue(dict, key);
    // Callers test the result with IsNull, so a value of the wrong type is skipped like a missing
    // one.
    return HostCosGetTypeCode(value) == HostCosDict ? value : HostCosObj{0, 0};
}

bool IsNull(HostCosObj obj) {
    return HostCosGetTypeCode(obj) == HostCosNull;
}

} // namespace

// Rebuilds the recorder and the rule counters from scratch, then reads each page's marker
// dictionary in page order. Returns false for a null view, and otherwise what GuardedHostCall
// returns, false after a host error.
bool CPFMainDlg::LoadResults(HostDocView docView) {
    if (!docView)
        return false;
    delete pRecorder;
    pRecorder = new CPFInfoRecorder;
    nErrorRules = nWarningRules = nNotificationRules = 0;

    PreflightPageHold hold;
    auto releasePage = [&] { hold.Release(); };
    return GuardedHostCall(
        [&] {
            HostDocument doc = HostAcroViewDocViewGetDocument(docView);
            // A view without a document ends the read here, yet the call still completes normally,
            // with no page read.
            if (!doc)
                return;
            nPageCount = HostPDModelGetPageCount(doc);
            // ruleCounted is shared by all pages and severities, so a rule is counted once per
            // document, under the first severity it is met with in warning, error, information
            // order.
            std::memset(ruleCounted, 0, sizeof ruleCounted);
            pRecorder->SetPageCount(nPageCount);
            pRecorder->ResetPageSeparations();
            for (int index = 0; index < nPageCount; ++index) {
                HostContent content = hold.Acquire(doc, index);
                HostCosObj results{0, 0};
                if (FindPageResults(content, &results) &&
                    HostCosGetTypeCode(results) == HostCosDict)
                    ParsePageResults(index, results);
                // Each page is given back before the next is taken, so at most one page is held at
                // a time.
                releasePage();
            }
            pRecorder->AppendTotals();
        },
        [&](int32_t code) {
            // What the failed step still held is given back before the error is shown.
            GuardedHostCall(releasePage, [](int32_t) {});
            ShowPreflightHostError(code);
        });
}

void CPFMainDlg::ParsePageResults(int page, HostCosObj results) {
    const PreflightAtomSet& atoms = g_PreflightAtoms;
    HostCosObj name = HostCosGetDictValue(results, atoms.templateKey);
    // Each page carrying a template name overwrites szTemplate, so the last such page decides it.
    if (HostCosGetTypeCode(name) == HostCosString) {
        uint32_t length = 0;
        const char* bytes = HostCosReadStringBytes(name, &length);
        CopyPreflightText(szTemplate, sizeof szTemplate, bytes, length);
    }
    HostCosObj blending = HostCosGetDictValue(results, atoms.blendingColorSpace);
    if (HostCosGetTypeCode(blending) == HostCosInteger)
        pRecorder->SetBlendingColorSpace(page, HostCosReadInteger(blending));

    for (const SeverityKey& s : SeverityKeys) {
        HostCosObj severityDict = DictionaryAt(results, atoms.*s.key);
        if (IsNull(severityDict))
            continue;
        int distinct = 0;
        // Categories and checks are both counted from 1, and the check keys come from
        // CategoryAtoms too, indexed by check number.
        for (int category = 1; category <= PreflightCategoryCount; ++category) {
            HostCosObj categoryDict = DictionaryAt(severityDict, CategoryAtoms[category]);
            if (IsNull(categoryDict))
                continue;
            for (int check = 1; check <= PreflightStoredChecks[category]; ++check) {
                HostCosObj value = HostCosGetDictValue(categoryDict, CategoryAtoms[check]);
                if (IsNull(value))
                    continue;
                PreflightCheckRead read;
                try {
                    read = ReadPreflightCheck(*pRecorder, page, category, check, s.severity,
                                              PreflightCaptionText(s.label),
                                              PreflightStoredValue(value));
                } catch (const MalformedCheck&) {
                    continue; // this check alone is left out
                }
                pRecorder->AddResult(page, category, read.recordedCheck, s.severity, read.count,
                                     read.text.c_str());
                // A check with a negative identity is still recorded, but never counted as a
                // distinct rule.
                const int identity = PreflightIdentityIndex(category, read.recordedCheck);
                if (identity >= 0 && !ruleCounted[identity]) {
                    ruleCounted[identity] = 1;
                    ++distinct;
                }
            }
        }
        // Added through the member pointer, so a counter grows across pages instead of being set
        // by the last one.
        this->*s.counter += distinct;
    }
}
