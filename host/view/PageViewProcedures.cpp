/*
 * Keeps ordered lists of registered page-view procedures, with a hash map from each (procedure,
 * client data) pair to that pair's places in the list, so a removal needs no scan. A removal nulls
 * the entry where it stands, which keeps the order; compact rebuilds the list and the map once the
 * nulls outnumber the live entries. snapshot copies the live entries for the callers that run
 * them.
 */
#include "view/PageViewProcedures.h"

#include "core/Errors.h"
#include "view/DrawingLog.h"

namespace host {

PageViewProcedures& pageViewProcedures() {
    static PageViewProcedures instance;
    return instance;
}

void PageViewProcedures::reset() {
    drawing.clear();
    adjustCursor.clear();
    clicks.clear();
    keyDown.clear();
}

void RegistrationList::add(HostCallback proc, void* clientData) {
    if (proc == nullptr)
        raise(BadParameter);
    // The place is recorded before the push, so it is the new entry's index; a pair added twice
    // gets two places, the oldest first.
    places_[{proc, clientData}].push_back(list_.size());
    list_.push_back({proc, clientData});
    ++live_;
}

void RegistrationList::remove(HostCallback proc, void* clientData) {
    auto found = places_.find({proc, clientData});
    if (found == places_.end())
        return;
    // The pair's oldest registration is removed first.
    list_[found->second.front()].proc = nullptr;
    found->second.erase(found->second.begin());
    if (found->second.empty())
        places_.erase(found);
    --live_;
    // Compacting once live entries fall below half the list keeps the list at most about twice the
    // live count.
    if (live_ < list_.size() / 2)
        compact();
}

void RegistrationList::removeAll(HostCallback proc) {
    // The client data differ between entries here, so the map cannot be used and the list is
    // scanned; compact then rebuilds the map without the nulled places.
    for (Registration& r : list_)
        if (r.proc == proc)
            r.proc = nullptr;
    compact();
}

std::vector<Registration> RegistrationList::snapshot() const {
    std::vector<Registration> live;
    // live_ counts exactly the entries that are not null, so this reservation fits.
    live.reserve(live_);
    for (const Registration& r : list_)
        if (r.proc != nullptr)
            live.push_back(r);
    return live;
}

void RegistrationList::clear() {
    list_.clear();
    places_.clear();
    live_ = 0;
}

void RegistrationList::compact() {
    // The list is replaced by its live entries in order; every stored place shifts, so the map is
    // built again.
    list_ = snapshot();
    live_ = list_.size();
    places_.clear();
    for (size_t i = 0; i < list_.size(); ++i)
        places_[{list_[i].proc, list_[i].clientData}].push_back(i);
}

const char* drawingKindName(DrawingEntry::Kind kind) {
    switch (kind) {
    case DrawingEntry::PassBegin:
        return "pass";
    case DrawingEntry::PageContent:
        return "page";
    case DrawingEntry::PassEnd:
        return "end pass";
    case DrawingEntry::SetColor:
        return "color";
    case DrawingEntry::RectOutline:
        return "outline";
    case DrawingEntry::RectHandles:
        return "handles";
    case DrawingEntry::DragOutline:
        return "drag outline";
    case DrawingEntry::CosForm:
        return "form";
    case DrawingEntry::Cursor:
        return "cursor";
    case DrawingEntry::Invalidate:
        return "invalidate";
    case DrawingEntry::GoToPage:
        return "go to page";
    case DrawingEntry::ScrollToRect:
        return "scroll to";
    }
    // Only a value outside the listed kinds reaches this.
    return "?";
}

} // namespace host
