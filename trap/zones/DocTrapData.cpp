/*
 * Holds each view's trap data in a global map keyed by document view, and looks entries up without
 * ever inserting any.
 */
#include "DocTrapData.h"

// Erasing an entry runs ~DocTrapData, which frees everything through Destroy.
std::map<HostDocView, std::unique_ptr<DocTrapData>> g_DocTrapData;

void DocTrapData::Destroy() {
    pInkSet.reset();
    pCustomInkSet.reset();
    pParamSets.reset();
    pZones.reset();
}

DocTrapData* FindDocTrapData(HostDocView view) {
    auto found = g_DocTrapData.find(view);
    return found == g_DocTrapData.end() ? nullptr : found->second.get();
}

DocTrapData* FindActiveDocTrapData() {
    const HostDocView view = HostAcroViewGetActiveDocView();
    return view == nullptr ? nullptr : FindDocTrapData(view);
}
