// Reading the stored results of a document's pages into a results model, with what the load
// finds beside it: the page count, the preflight profile's name, how many distinct rules each
// severity lists, and what had to be left out.
#pragma once

#include "CPFInfoRecorder.h"
#include "PreflightSkippedResults.h"

#include "host/Host.h"

// One flag per result identity; 68 identities are in use.
constexpr int PreflightRuleFlagCount = 128;

class PreflightResultsReader {
public:
    explicit PreflightResultsReader(CPFInfoRecorder& model) : model(model) {}
    PreflightResultsReader(const PreflightResultsReader&) = delete;
    PreflightResultsReader& operator=(const PreflightResultsReader&) = delete;

    // A host error while reading a page's or a check's results leaves those results out; what
    // was left out is reported once, after the load (false only when the document itself could
    // not be read), together with what `skipped` already held. Pages before firstPage are known
    // to hold no results.
    bool Load(HostDocView docView, int firstPage);
    void ParsePageResults(int page, HostCosObj results);

    int nPageCount = -1;        // -1 when the document was not read
    bool bTemplateRead = false; // szTemplate holds the last profile name a page gave
    char szTemplate[260] = {};
    int nErrorRules = 0;
    int nWarningRules = 0;
    int nNotificationRules = 0;
    PreflightSkippedResults skipped;

private:
    // Reads one page's results inside its own frame.
    void LoadPageResults(HostDocument doc, int page);

    CPFInfoRecorder& model;
    unsigned char ruleCounted[PreflightRuleFlagCount] = {};
};
